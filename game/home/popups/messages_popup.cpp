/*
 * One dialog instance is reused for message after message: InitMessage copies the message in and
 * sets up the texts, buttons, size and lock from it. A yes or no press only records the choice and
 * starts the closing; AfterHiding then runs the matching action once the popup is gone. The music
 * is lowered while the dialog is enabled and raised again when it is disabled. The loading popup
 * merely displays the fraction it is given.
 */
#include "game/home/popups/messages_popup.h"

#include <cmath>

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/ui/audio/audio_managers.h"
#include "game/config/rows/unmanaged_data.h"

namespace harrow {
namespace {

constexpr float kDialogMusicVolume = 0.1f;
constexpr float kMusicDownSeconds = 0.5f;
constexpr float kMusicBackSeconds = 1.5f;

}  // namespace

// The yes action does nothing, but it must not be null: SetButton shows a button only for an
// action that is set. The null no action hides the other button.
MessagesPopup::Message MessagesPopup::LockFeatureMessage() {
    Message m(
        "MESSAGE", "THIS FEATURE IS NOT UNLOCKED!", [] {}, nullptr);
    m.yesActionLabel = "OK";
    m.allowIgnore = true;
    m.popupSize = {800, 400};
    return m;
}

void MessagesPopup::InitMessage(const Message& message) {
    mMessage = message;
    if (mTxtTitle && !message.title.empty()) mTxtTitle->SetText(message.title);
    if (mTxtContent) {
        if (!message.content.empty()) mTxtContent->SetText(message.content);
        mTxtContent->alignment = message.contentAignment;
    }
    SetButton(mBtnYes.TryGet(), bool(message.yesAction), message.yesActionLabel, "YES",
              &MessagesPopup::OnBtnYes_Pressed);
    SetButton(mBtnNo.TryGet(), bool(message.noAction), message.noActionLabel, "NO", &MessagesPopup::OnBtnNo_Pressed);
    SetButton(mBtnAdditionalDo.TryGet(), bool(message.additionalAction), message.additionalActionLabel, "DO SOMETHING",
              &MessagesPopup::OnBtnAdditionalDo_Pressed);
    if (mMainRect) {
        // Only a size of zero both ways means the default; {800, 0} would be applied as it is.
        bool zero = message.popupSize.x == 0.0f && message.popupSize.y == 0.0f;
        mMainRect->SetSize(zero ? mDefaultSize : message.popupSize);
    }
    if (btnBack) btnBack->Owner().SetActive(message.allowIgnore);
    Lock(message.lockPopup);
}

void MessagesPopup::SetButton(Button* button, bool shown, const std::string& label, const std::string& fallback,
                              void (MessagesPopup::*handler)()) {
    if (!button) return;
    // The buttons outlive a message, so the old handler goes first; otherwise a second InitMessage
    // would make one press run it twice.
    button->clicked.RemoveAll(this);
    button->Owner().SetActive(shown);
    if (!shown) return;
    button->clicked.Add(this, handler);
    if (Text* text = button->Owner().GetComponentInChildren<Text>()) text->SetText(label.empty() ? fallback : label);
}

void MessagesPopup::OnBtnYes_Pressed() {
    Lock(false);
    mCurrentChoice = Choice::Yes;
    // The base Back is called because this class's own would refuse when allowIgnore is false, and
    // would otherwise overwrite the choice with Ignore.
    PanelController::Back();
}

void MessagesPopup::OnBtnNo_Pressed() {
    Lock(false);
    mCurrentChoice = Choice::No;
    PanelController::Back();
}

void MessagesPopup::OnBtnAdditionalDo_Pressed() {
    // The popup stays open, so this action can run several times for one message.
    if (mMessage.additionalAction) mMessage.additionalAction();
}

void MessagesPopup::Back() {
    if (!mMessage.allowIgnore) return;
    Lock(false);
    mCurrentChoice = Choice::Ignore;
    PanelController::Back();
}

void MessagesPopup::AfterHiding() {
    PanelController::AfterHiding();
    // The actions may open another message on this popup, so take them out first.
    Message done = std::move(mMessage);
    // Moved-from functions have no guaranteed state, so a fresh message makes sure no old action
    // is left.
    mMessage = Message();
    if (mCurrentChoice == Choice::Yes && done.yesAction) done.yesAction();
    if (mCurrentChoice == Choice::No && done.noAction) done.noAction();
}

void MessagesPopup::OnEnable() {
    PanelController::OnEnable();
    // A popup hidden without a yes or no press thus runs neither action.
    mCurrentChoice = Choice::Ignore;
    // The music steps back while a dialog asks something.
    if (HybirdAudioManager* music = HybirdAudioManager::Instance())
        music->SetMusicVolume(kDialogMusicVolume, kMusicDownSeconds);
}

void MessagesPopup::OnDisable() {
    PanelController::OnDisable();
    if (HybirdAudioManager* music = HybirdAudioManager::Instance())
        music->SetMusicVolume(UnmanagedData::MusicVolume(), kMusicBackSeconds);
}

void LoadingPopup::UpdatePercent(float fraction) {
    if (m_ProgrssBar) m_ProgrssBar->SetValueWithoutNotify(fraction);
    // Rounds to the nearest whole percent: 0.46 shows 46%, where a plain cast could drop to 45% on
    // a float just below.
    if (m_TxtPercent) m_TxtPercent->SetText(Format("{0}%", static_cast<int>(std::lround(fraction * 100.0f))));
}

}  // namespace harrow
