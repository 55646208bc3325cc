#include "app/application.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <filesystem>

#include "app/components.h"
#include "app/service_hooks.h"
#include "engine/assets/object_file.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/core/random.h"
#include "engine/core/text/text.h"
#include "engine/core/time/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/net/web_request.h"
#include "engine/render/device/graphics.h"
#include "engine/render/device/render_device.h"
#include "engine/render/device/render_error.h"
#include "engine/render/images/sprite_store.h"
#include "engine/render/images/svg_rasterizer.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_store.h"
#include "framework/core/dev_setting.h"
#include "framework/core/framework_settings.h"

namespace harrow {

struct Application::State {
    std::unique_ptr<RenderDevice> device;
    InstanceLock lock;
    int pollHook = 0;
    int loadedHandler = 0;
    // A scene switch is timed from the start of the frame that asked for it (a door, a button) to the end of the
    // new scene's second frame: set-up routines wait a frame for every object's Start (the battle places its
    // stage then), so that is when the new scene stands complete on the screen.
    std::chrono::steady_clock::time_point frameStart;
    bool inFrame = false;
    std::optional<std::chrono::steady_clock::time_point> switchStart;
    std::string switchScene;
    int switchFrames = 0;
};

Application::Application() : state_(std::make_unique<State>()) {}

Application::~Application() {
    Shutdown();
}

namespace {

bool PrepareFolders(const Options& options) {
    if (!options.dataDir.empty()) SetDataFolder(options.dataDir);
    if (!options.desktopDir.empty()) SetDesktopFolder(options.desktopDir);
    std::string error;
    if (!MakeFolders(DataFolder(), &error)) {
        Log::Error("cannot make the data folder " + DataFolder() + ": " + error);
        return false;
    }
    return true;
}

// Deployment settings come from the environment; the web host may also come from the developer settings.
void ReadDeploymentSettings() {
    FrameworkSettings& settings = FrameworkSettings::Get();
    auto env = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    settings.webHost = env("HARROWLINE_WEB_HOST");
    if (settings.webHost.empty()) settings.webHost = DevSetting::Instance().profile.serverUrl;
    settings.mailHost = env("HARROWLINE_MAIL_HOST");
    if (std::string port = env("HARROWLINE_MAIL_PORT"); !port.empty()) {
        int value = 0;
        if (ParseInt(port, value) && value > 0 && value < 65536) {
            settings.mailPort = value;
        } else {
            Log::Error("HARROWLINE_MAIL_PORT: \"" + port + "\" is not a port number");
        }
    }
    if (std::string drive = env("HARROWLINE_DRIVE_DIR"); !drive.empty()) SetDriveFolder(drive);
    Device::SetWebHostConfigured(!settings.webHost.empty());
}

// The program's icon on its window; without it the window keeps the system's, which is no reason to stop.
void SetProgramIcon(RenderDevice& device) {
    constexpr int kIconPixels = 64;
    const char* name = "Art/Window/harrowline";
    std::filesystem::path file = Resources::FindFile(name, {".svg"});
    if (file.empty()) {
        Log::Error(std::string("the window icon ") + name + ".svg is missing");
        return;
    }
    try {
        device.SetWindowIcon(SvgRasterizer::Rasterize(file.string(), kIconPixels, kIconPixels));
    } catch (const RenderError& e) {
        Log::Error(std::string("cannot draw the window icon: ") + e.what());
    }
}

WindowSettings WindowOf(const Options& options) {
    WindowSettings window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen;
    return window;
}

// What the device will rasterise pictures at, before it is open; a headless one draws at one pixel a point.
float LikelyRasterScale(const AppSetup& setup) {
    return setup.headless ? 1.0f : RenderDevice::LikelyRasterScale(WindowOf(setup.options));
}

bool OpenDevice(const AppSetup& setup, std::unique_ptr<RenderDevice>& device) {
    try {
        if (setup.headless) {
            device = RenderDevice::OpenHeadless(setup.options.windowWidth, setup.options.windowHeight);
        } else {
            device = RenderDevice::OpenWindow(WindowOf(setup.options));
            SetProgramIcon(*device);
        }
    } catch (const RenderError& e) {
        Log::Error(std::string("cannot open the display: ") + e.what());
        return false;
    }
    return true;
}

}  // namespace

namespace {

// The data folder made, claimed for this process and holding the preference store. Read-only or without its
// store, the game plays on and says that it keeps no progress.
bool OpenDataFolder(const Options& options, InstanceLock& lock) {
    if (!PrepareFolders(options)) return false;
    std::string error;
    if (!lock.Acquire(DataFolder(), error)) {
        Log::Error(error);
        return false;
    }
    if (lock.ReadOnly()) {
        Log::Error("the data folder " + DataFolder() + " cannot be written: the game plays on but keeps no progress");
    }
    std::string storeError = Preferences::UseFile(DataFolder() + "/preferences.db");
    if (!storeError.empty()) Log::Error("preferences will not be kept: " + storeError);
    return true;
}

std::string FirstScene(const Options& options) {
    return options.scene.empty() ? kFirstScene : options.scene;
}

bool LoadFirstScene(const Options& options) {
    std::string scene = FirstScene(options);
    if (!Scenes::IsKnown(scene)) {
        Log::Error("unknown scene \"" + scene + "\"");
        return false;
    }
    auto load = Scenes::Load(scene);
    Scenes::ProcessLoads();
    return !load->failed;
}

}  // namespace

bool Application::Start(const AppSetup& setup) {
    headless_ = setup.headless;
    drawSwitches_ = setup.drawSwitches;
    if (setup.clock) Clocks::Set(setup.clock);
    // A game started again in the same process (the benches, the tests) begins with a loop that has not quit,
    // so that its own shutdown tears its scenes down.
    Loop::Reset();
    Workers::Set(setup.workers);
    if (setup.seed) Random::InitState(static_cast<int>(*setup.seed));
    if (!Resources::FindRoot(nullptr) || !OpenDataFolder(setup.options, state_->lock)) return false;
    Device::SetVersion(HARROWLINE_VERSION, 1);
    RegisterAllTypes();
    InstallObjectFiles();
    ReadDeploymentSettings();
    ConnectMetaServices();
    Input::Install();
    state_->pollHook = Loop::AddHook(LoopPhase::AfterUpdate, [] { WebRequests::Poll(); });
    WebRequests::Reached().Add([](bool reached) { Device::SetReachable(reached); });
    // The first scene's pictures are drawn on the workers while the display opens, which takes the main thread a
    // good part of the start-up.
    PicturesAhead pictures([scene = FirstScene(setup.options)] { return ScenePaths(scene); }, LikelyRasterScale(setup));
    if (!OpenDevice(setup, state_->device)) return false;
    Vector2Int size = state_->device->DrawableSize();
    Input::SetScreenSize(size.x, size.y);
    Graphics::Install(*state_->device, !setup.headless);
    pictures.HandTo(Graphics::Sprites());
    if (!LoadFirstScene(setup.options)) return false;
    WatchSceneSwitches();
    started_ = true;
    return true;
}

void Application::WatchSceneSwitches() {
    State* state = state_.get();
    state_->loadedHandler = Scenes::Loaded().Add([state](const Scene& loaded) {
        if (!state->inFrame) return;
        state->switchStart = state->frameStart;
        state->switchScene = loaded.Name();
        state->switchFrames = 0;
    });
}

void Application::Frame(float seconds) {
    state_->frameStart = std::chrono::steady_clock::now();
    state_->inFrame = true;
    Loop::RunFrame(seconds);
    state_->inFrame = false;
    if (headless_ && drawSwitches_ && state_->switchStart) Draw();
    if (!headless_ && state_->device) state_->device->Present();
    // The frame that loaded the scene counts, then the scene's own first two.
    if (state_->switchStart && ++state_->switchFrames == 3) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                        *state_->switchStart);
        Log::Message("scene " + state_->switchScene + " shown " + IntText(ms.count()) + " ms after it was asked for");
        state_->switchStart.reset();
    }
}

void Application::Draw() {
    if (Graphics::Installed()) Graphics::DrawFrame();
}

RenderDevice& Application::Device() {
    return *state_->device;
}

void Application::Shutdown() {
    if (!started_ && !state_->device) return;
    started_ = false;
    Loop::Quit();
    Preferences::Get().Save();
    AudioDevice::Close();
    WebRequests::CancelAll();
    if (state_->loadedHandler) Scenes::Loaded().Remove(state_->loadedHandler);
    state_->loadedHandler = 0;
    if (state_->pollHook) Loop::RemoveHook(state_->pollHook);
    state_->pollHook = 0;
    Graphics::Uninstall();
#if defined(__SANITIZE_ADDRESS__)
    // The display driver keeps allocations until it is unloaded with the device, and an unloaded driver cannot
    // be named in a report: look for leaks of our own now, while the driver still holds on to its memory.
    __lsan_do_leak_check();
#endif
    state_->device.reset();
    state_->lock.Release();
}

}  // namespace harrow
