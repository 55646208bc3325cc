// Tells the player in the home's message popup, in plain words, that progress cannot be saved and why: once for
// each cause, until saves work again. The preference store reports when its saves start failing; the notice
// shows at once over a main menu that is set up, else when the next one is (a save that fails in a battle is told
// back at home). A trouble that cleared before it could be told is not told.
#pragma once

#include "engine/storage/preference_store.h"
#include "game/home/popups/messages_popup.h"

namespace harrow {

class SaveTroubleNotice {
public:
    SaveTroubleNotice() = delete;

    // Listens to the process-wide store; calling it again changes nothing.
    static void Install();
    // Shows the notice when the store's saves fail for a cause not yet told; the main menu calls it when set up.
    static void ShowPending();
    static MessagesPopup::Message MessageFor(const SaveFailure& failure);
};

}  // namespace harrow
