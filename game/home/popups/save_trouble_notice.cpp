#include "game/home/popups/save_trouble_notice.h"

#include "game/home/main_menu_panel.h"

namespace harrow {
namespace {

constexpr Vector2 kNoticeSize{900, 500};
constexpr const char* kRetry = "\n\nThe game tries again at every save.";

// The cause the player was last told of; None once saves work again, so that a later failure is told anew.
SaveFailure::Cause& Told() {
    static SaveFailure::Cause told = SaveFailure::Cause::None;
    return told;
}

}  // namespace

void SaveTroubleNotice::Install() {
    static int listener = 0;
    if (listener) return;
    listener = Preferences::SaveFailed().Add([](const SaveFailure&) {
        MainMenuPanel* menu = MainMenuPanel::Instance();
        if (menu && menu->IsSetUp()) ShowPending();
    });
}

// Reads the store's own state, so that a failure found before this listened (a file that can only be read, seen
// at start) is told too.
void SaveTroubleNotice::ShowPending() {
    const SaveFailure& failure = Preferences::Get().LastFailure();
    if (failure.cause == SaveFailure::Cause::None) Told() = SaveFailure::Cause::None;
    MainMenuPanel* menu = MainMenuPanel::Instance();
    if (failure.cause == SaveFailure::Cause::None || failure.cause == Told() || !menu) return;
    Told() = failure.cause;
    menu->ShowMessagePopup(MessageFor(failure));
}

MessagesPopup::Message SaveTroubleNotice::MessageFor(const SaveFailure& failure) {
    std::string why;
    switch (failure.cause) {
        case SaveFailure::Cause::DiskFull:
            why = "The disk is full, so your progress cannot be saved.\nFree some space on it.";
            break;
        case SaveFailure::Cause::FolderGone:
            why = "The save folder is gone and cannot be made again, so your progress cannot be saved:\n" +
                  failure.folder;
            break;
        case SaveFailure::Cause::ReadOnly:
            why = "The save folder cannot be written, so your progress cannot be saved:\n" + failure.folder;
            break;
        default:
            why = "Your progress cannot be saved:\n" + failure.reason;
            break;
    }
    MessagesPopup::Message message(
        "PROGRESS NOT SAVED", why + kRetry, [] {}, nullptr);
    message.yesActionLabel = "OK";
    message.allowIgnore = true;
    message.popupSize = kNoticeSize;
    return message;
}

}  // namespace harrow
