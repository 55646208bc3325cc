#include "tests/play/runner.h"

#include <cstdio>
#include <filesystem>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/render/device/render_device.h"
#include "engine/scene/scene.h"
#include "tests/play/battle_commands.h"
#include "tests/play/home_spender.h"
#include "tests/play/monkey.h"

namespace harrow {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

Vector2 Center(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

bool ContainsText(const std::vector<VisibleItem>& items, const std::string& text) {
    for (const VisibleItem& item : items) {
        if (item.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

bool ScriptNumber(const std::string& word, float& out) {
    return ParseFloat(word, out);
}

PlaytestRunner::PlaytestRunner(Application& app, std::shared_ptr<ManualClock> clock, std::string shotsFolder,
                               uint32_t seed)
    : app_(app), clock_(std::move(clock)), shots_(std::move(shotsFolder)), seed_(seed) {}

void PlaytestRunner::Frame() {
    clock_->Advance(kFrame);
    app_.Frame(kFrame);
    strikes_.Sample(kFrame);
}

void PlaytestRunner::Wait(float seconds) {
    int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; i++) Frame();
}

const VisibleItem* PlaytestRunner::TopControlAt(const std::vector<VisibleItem>& items, Vector2 p) const {
    // Later items are drawn later, so they lie on top. Texts are skipped: a label takes no press, and the label
    // of the control underneath would otherwise hide the one that covers it.
    const VisibleItem* top = nullptr;
    for (const VisibleItem& item : items) {
        if (!item.control) continue;
        if (p.x >= item.rect.x && p.x <= item.rect.XMax() && p.y >= item.rect.y && p.y <= item.rect.YMax()) {
            top = &item;
        }
    }
    return top;
}

void PlaytestRunner::PressAt(Vector2 reference) {
    Vector2 screen = Input::ReferenceToScreen(reference);
    InputQueue::Push(InputEvent::Move(screen));
    InputQueue::Push(InputEvent::Press(0, screen));
    Frame();
    InputQueue::Push(InputEvent::Release(0, screen));
    Frame();
}

void PlaytestRunner::Back() {
    InputQueue::Push(InputEvent::KeyPress(Key::Escape));
    Frame();
    InputQueue::Push(InputEvent::KeyRelease(Key::Escape));
    Frame();
}

bool PlaytestRunner::Tap(const ScriptLine& line, std::string& error) {
    float x = 0;
    float y = 0;
    if (line.words.size() == 2 && ScriptNumber(line.words[0], x) && ScriptNumber(line.words[1], y)) {
        PressAt({x, y});
        return true;
    }
    if (line.words.size() != 1) {
        error = "tap takes \"LABEL\" or X Y";
        return false;
    }
    const std::string& label = line.words[0];
    std::vector<VisibleItem> items = Graphics::CollectVisible();
    for (const VisibleItem& item : items) {
        if (!item.control || (item.text != label && item.name != label)) continue;
        Vector2 at = Center(item.rect);
        const VisibleItem* top = TopControlAt(items, at);
        if (top && top != &item) {
            error = "\"" + label + "\" is covered by \"" + (top->text.empty() ? top->name : top->text) + "\"";
            return false;
        }
        PressAt(at);
        return true;
    }
    error = "no visible control \"" + label + "\"";
    return false;
}

bool PlaytestRunner::Drag(const ScriptLine& line, std::string& error) {
    float v[5] = {};
    // "LABEL" DX DY SECONDS starts on whatever shows that text, so the drag holds at any screen shape.
    const bool fromLabel = line.words.size() == 4 && line.quoted[0];
    if (line.words.size() != 5 && !fromLabel) {
        error = "drag takes X1 Y1 X2 Y2 SECONDS or \"LABEL\" DX DY SECONDS";
        return false;
    }
    const size_t first = fromLabel ? 1 : 0;
    for (size_t i = first; i < line.words.size(); i++) {
        if (!ScriptNumber(line.words[i], v[i + (fromLabel ? 1 : 0)])) {
            error = "drag: \"" + line.words[i] + "\" is not a number";
            return false;
        }
    }
    Vector2 from{v[0], v[1]};
    Vector2 to{v[2], v[3]};
    if (fromLabel) {
        bool found = false;
        for (const VisibleItem& item : Graphics::CollectVisible()) {
            if (item.text != line.words[0] && item.name != line.words[0]) continue;
            from = Center(item.rect);
            found = true;
            break;
        }
        if (!found) {
            error = "drag: nothing visible shows \"" + line.words[0] + "\"";
            return false;
        }
        to = {from.x + v[2], from.y + v[3]};
    }
    int steps = std::max(1, static_cast<int>(v[4] / kFrame));
    InputQueue::Push(InputEvent::Move(Input::ReferenceToScreen(from)));
    InputQueue::Push(InputEvent::Press(0, Input::ReferenceToScreen(from)));
    Frame();
    for (int i = 1; i <= steps; i++) {
        InputQueue::Push(
            InputEvent::Move(Input::ReferenceToScreen(Vector2::Lerp(from, to, static_cast<float>(i) / steps))));
        Frame();
    }
    InputQueue::Push(InputEvent::Release(0, Input::ReferenceToScreen(to)));
    Frame();
    return true;
}

bool PlaytestRunner::Expect(const ScriptLine& line, bool present, std::string& error) {
    if (line.words.empty() || line.words.size() > 2) {
        error = present ? "expect takes \"TEXT\" [SECONDS]" : "expect-no takes \"TEXT\"";
        return false;
    }
    float seconds = 0.0f;
    if (line.words.size() == 2 && !ScriptNumber(line.words[1], seconds)) {
        error = "\"" + line.words[1] + "\" is not a number of seconds";
        return false;
    }
    const std::string& text = line.words[0];
    for (float waited = 0.0f;; waited += kFrame) {
        if (ContainsText(Graphics::CollectVisible(), text) == present) return true;
        if (waited >= seconds) break;
        Frame();
    }
    error = present ? "no visible text holds \"" + text + "\"" : "a visible text holds \"" + text + "\"";
    return false;
}

void PlaytestRunner::Dump() {
    std::printf("scene %s\n", Scenes::HasActive() ? Scenes::Active().Name().c_str() : "(none)");
    for (const VisibleItem& item : Graphics::CollectVisible()) {
        std::printf("%s \"%s\" %s at %.0f,%.0f %.0fx%.0f\n", item.control ? "control" : "text", item.text.c_str(),
                    item.name.c_str(), item.rect.x, item.rect.y, item.rect.width, item.rect.height);
    }
    for (const auto& [clip, count] : AudioDevice::StartCounts())
        std::printf("sound \"%s\" started %d\n", clip.c_str(), count);
}

bool PlaytestRunner::Shot(const std::string& name, std::string& error) {
    app_.Draw();
    std::string path = (std::filesystem::path(shots_) / (name + ".png")).string();
    if (!app_.Device().SaveScreenshot(path)) {
        error = "cannot write " + path;
        return false;
    }
    std::printf("shot %s\ndraw calls %d\n", path.c_str(), Graphics::LastFrameDrawCalls());
    return true;
}

bool PlaytestRunner::Execute(const ScriptLine& line, std::string& error) {
    const std::string& c = line.command;
    float n = 0.0f;
    if (c == "wait") {
        if (line.words.size() != 1 || !ScriptNumber(line.words[0], n) || n < 0.0f) {
            error = "wait takes SECONDS";
            return false;
        }
        Wait(n);
        return true;
    }
    if (c == "tap") return Tap(line, error);
    if (c == "drag") return Drag(line, error);
    if (c == "wheel") {
        if (line.words.size() != 1 || !ScriptNumber(line.words[0], n)) {
            error = "wheel takes N";
            return false;
        }
        InputQueue::Push(InputEvent::Wheel({0.0f, n}));
        Frame();
        return true;
    }
    if (c == "type") {
        if (line.words.size() != 1) {
            error = "type takes \"TEXT\"";
            return false;
        }
        InputQueue::Push(InputEvent::Typed(line.words[0]));
        Frame();
        return true;
    }
    if (c == "back") {
        Back();
        return true;
    }
    if (c == "scene") {
        // As a designer quitting and starting the program again in another scene, on the same folders.
        if (line.words.size() != 1 || !Scenes::IsKnown(line.words[0])) {
            error = "scene takes the NAME of a scene of this build";
            return false;
        }
        Scenes::Load(line.words[0]);
        for (int i = 0; i < 600 && (!Scenes::HasActive() || Scenes::Active().Name() != line.words[0]); i++) Frame();
        Frame();
        return true;
    }
    if (c == "monkey") {
        const bool avoiding = line.words.size() >= 3 && line.words[1] == "avoid";
        if ((line.words.size() != 1 && !avoiding) || !ScriptNumber(line.words[0], n) || n < 1.0f || n > 1.0e6f) {
            error = "monkey takes N [avoid \"LABEL\" ...], N a number of actions from 1 to 1000000";
            return false;
        }
        std::vector<std::string> avoid;
        if (avoiding) avoid.assign(line.words.begin() + 2, line.words.end());
        // A second monkey in the same run draws other actions than the first.
        Monkey monkey(*this, seed_ + static_cast<uint32_t>(monkeys_++) * 7919u, std::move(avoid));
        return monkey.Run(static_cast<int>(n), error);
    }
    if (c == "expect") return Expect(line, true, error);
    if (c == "expect-no") return Expect(line, false, error);
    if (c == "expect-sound") {
        // A playtest cannot listen: it checks that the clip reached the sound layer at least once.
        if (line.words.size() != 1) {
            error = "expect-sound takes CLIP";
            return false;
        }
        if (AudioDevice::StartCount(line.words[0]) > 0) return true;
        error = "the sound \"" + line.words[0] + "\" never started";
        return false;
    }
    if (c == "dump") {
        Dump();
        return true;
    }
    if (c == "strikes") {
        // How often each kind of unit struck since the last report, on and off ice; "slower-on-ice ID" also
        // fails unless units of that id waited longer between strikes on ice than off it.
        const bool checking = line.words.size() == 2 && line.words[0] == "slower-on-ice";
        if ((!line.words.empty() && !checking) || (checking && !ScriptNumber(line.words[1], n))) {
            error = "strikes takes nothing or slower-on-ice ID";
            return false;
        }
        for (const std::string& report : strikes_.Report()) std::printf("%s\n", report.c_str());
        const bool slower = !checking || strikes_.SlowerOnIce(static_cast<int>(n), error);
        strikes_.Clear();
        return slower;
    }
    if (c == "shot") {
        if (line.words.size() != 1) {
            error = "shot takes NAME";
            return false;
        }
        return Shot(line.words[0], error);
    }
    if (c == "hash") {
        std::printf("hash %016llx\n", static_cast<unsigned long long>(BattleUnitHash()));
        return true;
    }
    if (c == "open-world") {
        if (line.words.size() != 1 || !ScriptNumber(line.words[0], n) || n < 1.0f) {
            error = "open-world takes the number of a world";
            return false;
        }
        return OpenWorld(static_cast<int>(n), error);
    }
    if (c == "spend") {
        if (!line.words.empty()) {
            error = "spend takes nothing";
            return false;
        }
        HomeSpender spender([this] { Frame(); }, [this] { Back(); });
        if (!spender.Run(error)) return false;
        std::printf("%s\n", spender.Summary().c_str());
        return true;
    }
    if (c == "autoplay") {
        // After the seconds, in any order: "watch" or "skip" for the rewarded videos, "still" for a hero who
        // never walks in a fight, and an expected outcome.
        VideoChoice videos = VideoChoice::Watch;
        bool still = false;
        std::string expected;
        bool known = !line.words.empty() && line.words.size() <= 4 && ScriptNumber(line.words[0], n) && n >= 0.0f;
        for (size_t i = 1; known && i < line.words.size(); ++i) {
            const std::string& word = line.words[i];
            if (word == "watch" || word == "skip") {
                videos = word == "skip" ? VideoChoice::Skip : VideoChoice::Watch;
            } else if (word == "still") {
                still = true;
            } else if (word == "won" || word == "lost" || word == "timeout") {
                expected = word;
            } else {
                known = false;
            }
        }
        if (!known) {
            error = "autoplay takes SECONDS [watch|skip] [still] [won|lost|timeout]";
            return false;
        }
        const std::string outcome = AutoplayBattle(
            n, [this] { Frame(); }, videos, still);
        std::printf("%s\n", outcome.c_str());
        // With an expected outcome, any other fails the script.
        if (!expected.empty() && outcome != expected) {
            error = "autoplay ended \"" + outcome + "\", not \"" + expected + "\"";
            return false;
        }
        return true;
    }
    error = "unknown command \"" + c + "\"";
    return false;
}

bool PlaytestRunner::Run(const std::vector<ScriptLine>& lines, std::string& error) {
    // A player sees the scene only after its first frame, which starts its objects and lays out its canvases.
    Frame();
    for (const ScriptLine& line : lines) {
        int exceptions = Log::Count(LogType::Exception);
        int errors = Log::Count(LogType::Error);
        std::string why;
        if (!Execute(line, why)) {
            error = "line " + std::to_string(line.number) + ": " + why + "\n    " + line.text;
            return false;
        }
        if (Log::Count(LogType::Exception) > exceptions || Log::Count(LogType::Error) > errors) {
            error = "line " + std::to_string(line.number) + ": the game logged an error\n    " + line.text;
            return false;
        }
    }
    return true;
}

}  // namespace harrow
