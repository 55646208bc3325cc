// The generic dialog of the home screens: a title, a content text and up to three buttons (yes, no, another
// action), each shown only when it has an action, optionally locked so that it cannot be dismissed. Yes and no
// actions run after the popup has gone. Also the loading popup that shows a scene load's progress. Both are
// panels owned by their scene objects and opened through the main menu or the system panel.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/ui/panel_controller.h"

namespace harrow {

class MessagesPopup : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, mMainRect, mTxtTitle, mTxtContent, mBtnYes, mBtnNo, mBtnAdditionalDo,
                     mDefaultSize)

    enum class Choice { Ignore = 0, Yes = 1, No = 2 };

    struct Message {
        Message() = default;
        Message(std::string title, std::string content, std::function<void()> yes, std::function<void()> no)
            : title(std::move(title)),
              content(std::move(content)),
              yesAction(std::move(yes)),
              noAction(std::move(no)) {}
        std::string title;
        std::string content;
        std::function<void()> yesAction;
        std::function<void()> noAction;
        std::function<void()> additionalAction;
        std::string yesActionLabel;
        std::string noActionLabel;
        std::string additionalActionLabel;
        Vector2 popupSize;
        bool allowIgnore = false;
        bool lockPopup = false;
        TextAlignment contentAignment = TextAlignment::MiddleCenter;
    };

    static Message LockFeatureMessage();

    void InitMessage(const Message& message);
    void OnBtnYes_Pressed();
    void OnBtnNo_Pressed();
    void OnBtnAdditionalDo_Pressed();
    void Back() override;
    void AfterHiding() override;
    Choice CurrentChoice() const { return mCurrentChoice; }

    Ref<Rectangle> mMainRect;
    Ref<Text> mTxtTitle;
    Ref<Text> mTxtContent;
    Ref<Button> mBtnYes;
    Ref<Button> mBtnNo;
    Ref<Button> mBtnAdditionalDo;
    Vector2 mDefaultSize{800, 400};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetButton(Button* button, bool shown, const std::string& label, const std::string& fallback,
                   void (MessagesPopup::*handler)());

    Choice mCurrentChoice = Choice::Ignore;
    Message mMessage;
};

class LoadingPopup : public PanelController {
public:
    FIELDS_WITH_BASE(PanelController, m_TxtPercent, m_ProgrssBar)

    void UpdatePercent(float fraction);

    Ref<Text> m_TxtPercent;
    Ref<Slider> m_ProgrssBar;
};

}  // namespace harrow
