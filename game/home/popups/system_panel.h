// The panel above the home screens: the frame-rate counter when the developer settings ask for it, a dark layer
// under its own popups, and the locked "FATAL ERROR" popup that every exception reaching the log opens, from
// which the player can quit or mail the report. FPS counts the frames for it. Scene singletons owned by their
// objects.
#pragma once

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/home/popups/messages_popup.h"

namespace harrow {

class FPS : public Component {
public:
    static FPS* Instance() { return m_Instance.TryGet(); }
    // Adds one frame of `seconds`; recomputes once a second has gathered.
    void CountFrame(float seconds);

    int fps = 0;
    bool updated = false;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline Ref<FPS> m_Instance;
    float mTimeEslap = 0.0f;
    int mCountFrame = 0;
};

class SystemPanel : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, mCrashPopup, mTxtFPS, mImgDarkLayer)

    static SystemPanel* Instance() { return mInstance.TryGet(); }
    static MessagesPopup::Message CrashMessage(const LogEntry& entry);

    void ShowCrashPopup(const MessagesPopup::Message& message);
    void OnLogMessageReceived(const LogEntry& entry);
    void OnSettingsChanged();
    void OnAnyChildHide(PanelController* panel) override;
    void OnAnyChildShow(PanelController* panel) override;

    Ref<MessagesPopup> mCrashPopup;
    Ref<Text> mTxtFPS;
    Ref<Image> mImgDarkLayer;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline Ref<SystemPanel> mInstance;

    Routine Listen();
    void PlaceDarkLayer();
    int mLogListener = 0;
    bool mShowFps = false;
};

}  // namespace harrow
