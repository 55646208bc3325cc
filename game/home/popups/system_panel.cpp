/*
 * Turns log entries and developer settings into what the system panel shows. FPS::CountFrame
 * gathers frame times and raises a flag when it has a new figure, which SystemPanel::Update copies
 * into the label. Listen subscribes to the log and the settings after a delay; from then on an
 * exception goes through CrashMessage to ShowCrashPopup. Showing or hiding a child panel moves the
 * dark layer, and OnDestroy undoes the subscriptions.
 */
#include "game/home/popups/system_panel.h"

#include <cmath>

#include "engine/core/text/text.h"
#include "engine/core/time/time.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/core/dev_setting.h"
#include "framework/core/helpers/email_helper.h"

namespace harrow {
namespace {

constexpr float kListenDelay = 1.0f;
const Vector2 kCrashSize{500, 600};

}  // namespace

void FPS::Start() {
    if (m_Instance && m_Instance.TryGet() != this) {
        Destroy(Owner());
        return;
    }
    m_Instance = this;
}

void FPS::OnDestroy() {
    // A rejected duplicate also ends here, and must not clear the registration of the copy that
    // stays.
    if (m_Instance.TryGet() == this) m_Instance = nullptr;
}

void FPS::Update() {
    CountFrame(Time::UnscaledDeltaTime());
}

void FPS::CountFrame(float seconds) {
    // The flag lasts until the next frame is counted, so the panel sees each new figure once
    // whether it updates before or after this component.
    updated = false;
    mTimeEslap += seconds;
    mCountFrame += 1;
    if (mTimeEslap < 1.0f) return;
    // Dividing by the time really gathered matters when frames are long: four frames of 0.3 s give
    // 4 / 1.2 = 3.33, stored as 3. The overrun past one second is then dropped.
    fps = static_cast<int>(std::lround(static_cast<float>(mCountFrame) / mTimeEslap));
    mTimeEslap = 0.0f;
    mCountFrame = 0;
    updated = true;
}

MessagesPopup::Message SystemPanel::CrashMessage(const LogEntry& entry) {
    MessagesPopup::Message m(
        "FATAL ERROR", Format("LOG ENTRY: {0}\n{1}", entry.message, entry.trace), [] { Loop::RequestQuit(); }, nullptr);
    m.yesActionLabel = "QUIT";
    m.noActionLabel = "IGNORE";
    // The mail button may be pressed long after the log call has returned, so the text is copied
    // and captured by value instead of the entry reference.
    std::string trace = entry.message + "\n" + entry.trace;
    m.additionalAction = [trace] {
        EmailHelper::SendEmailByDefaultApp(EmailHelper::CreateEmailReportSubject(),
                                           EmailHelper::CreateEmailReportContent(trace, ""),
                                           DevSetting::Instance().crashEmail());
    };
    m.additionalActionLabel = "EMAIL US";
    m.allowIgnore = false;
    m.lockPopup = true;
    m.popupSize = kCrashSize;
    m.contentAignment = TextAlignment::UpperLeft;
    return m;
}

void SystemPanel::OnCreate() {
    PanelController::OnCreate();
    if (mInstance && mInstance.TryGet() != this) {
        Destroy(Owner());
        return;
    }
    mInstance = this;
}

void SystemPanel::OnDestroy() {
    // Zero means Listen has not registered yet. The listener captures this, so it has to go before
    // the panel does.
    if (mLogListener) Log::Listeners().Remove(mLogListener);
    DevSetting::Instance().onSettingsChanged.RemoveAll(this);
    if (mInstance.TryGet() == this) mInstance = nullptr;
}

void SystemPanel::Start() {
    if (mTxtFPS && mTxtFPS->GetTransform().Parent())
        mTxtFPS->GetTransform().Parent()->Owner().SetActive(DevSetting::Instance().showFPS());
    StartRoutine(Listen());
}

Routine SystemPanel::Listen() {
    co_await Seconds{kListenDelay};
    mLogListener = Log::Listeners().Add(this, [this](const LogEntry& e) { OnLogMessageReceived(e); });
    DevSetting::Instance().onSettingsChanged.Add(this, &SystemPanel::OnSettingsChanged);
    // Called by hand because a change made during the delay was not heard, and mShowFps stays
    // false until this runs.
    OnSettingsChanged();
}

void SystemPanel::Update() {
    if (!mShowFps) return;
    FPS* counter = FPS::Instance();
    if (counter && counter->updated && mTxtFPS) mTxtFPS->SetText(Format("FPS:{0}", counter->fps));
}

void SystemPanel::OnSettingsChanged() {
    bool show = DevSetting::Instance().showFPS();
    if (mTxtFPS && mTxtFPS->GetTransform().Parent()) mTxtFPS->GetTransform().Parent()->Owner().SetActive(show);
    // The counter is read only while it is shown; the panel itself stays enabled for its popups.
    mShowFps = show;
}

void SystemPanel::OnLogMessageReceived(const LogEntry& entry) {
    if (entry.type != LogType::Exception) return;
    ShowCrashPopup(CrashMessage(entry));
}

void SystemPanel::ShowCrashPopup(const MessagesPopup::Message& message) {
    MessagesPopup* popup = PushPanelToTop(mCrashPopup);
    if (popup) popup->InitMessage(message);
}

void SystemPanel::OnAnyChildHide(PanelController* panel) {
    PanelController::OnAnyChildHide(panel);
    PlaceDarkLayer();
}

void SystemPanel::OnAnyChildShow(PanelController* panel) {
    PanelController::OnAnyChildShow(panel);
    PlaceDarkLayer();
}

void SystemPanel::PlaceDarkLayer() {
    if (!mImgDarkLayer) return;
    PanelController* top = TopPanel();
    Transform& layer = mImgDarkLayer->GetTransform();
    if (top) {
        mImgDarkLayer->Owner().SetActive(true);
        // The layer aims for the slot just under the top panel: index 3 gives 2, and index 0 stays
        // 0. Moving it can shift the panel's own index, so the order is read again and the panel
        // lifted if needed.
        int index = top->GetTransform().SiblingIndex();
        layer.SetSiblingIndex(index > 0 ? index - 1 : 0);
        if (layer.SiblingIndex() >= top->GetTransform().SiblingIndex())
            top->GetTransform().SetSiblingIndex(layer.SiblingIndex() + 1);
    } else {
        mImgDarkLayer->Owner().SetActive(false);
        layer.SetAsFirstSibling();
    }
}

}  // namespace harrow
