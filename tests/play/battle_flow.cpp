/*
 * Carries the bot through the moments between fights by looking at what is on screen and pushing
 * simulated pointer input. Outcome, NeedsAnswer and Walk only read the game's state, while Answer
 * acts and runs frames through the callback it is given. Each call to Answer handles one popup or
 * one frame of a video, so it is meant to be called again as long as NeedsAnswer is true. Between
 * calls, watched_ and triedVideo_ remember how far a video has run and whether an offer was
 * already tried.
 */
#include "tests/play/battle_flow.h"

#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/render/device/graphics.h"
#include "engine/scene/scene_object.h"
#include "game/battle/doors/info_door_data.h"
#include "game/battle/hud/gameplay_panel.h"
#include "game/battle/main_game_play.h"
#include "game/battle/popups/get_mount_popup.h"
#include "game/battle/popups/lose_popup.h"
#include "game/battle/popups/pause_game_popup.h"
#include "game/battle/popups/pick_ability_skill_popup.h"
#include "game/battle/popups/reward_complete_stage_popup.h"
#include "game/battle/world/world_control_stage.h"
#include "game/config/config.h"
#include "game/config/type_manager.h"
#include "game/units/base_unit.h"

namespace harrow {
namespace {

// Compared exactly with a control's name or text in FindControl, and also the only sign by which
// VideoOnScreen knows a video.
constexpr const char* kVideoClose = "Close";
// The local video counts down five seconds; a little more makes sure the reward is earned.
constexpr int kWatchFrames = 6 * 60;

// A popup that exists but sits inactive in the scene counts as not showing, so a live reference
// alone is not enough.
template <class T>
bool Showing(const Ref<T>& popup) {
    const T* p = popup.TryGet();
    return p && p->Owner().ActiveInHierarchy();
}

// The first match in list order wins, by name or by text. The pointer refers into `items`, so the
// vector must outlive its use.
const VisibleItem* FindControl(const std::vector<VisibleItem>& items, const std::string& name) {
    for (const VisibleItem& item : items)
        if (item.control && (item.name == name || item.text == name)) return &item;
    return nullptr;
}

bool VideoOnScreen() {
    std::vector<VisibleItem> items = Graphics::CollectVisible();
    const VisibleItem* close = FindControl(items, kVideoClose);
    return close != nullptr;
}

// The next door to walk into: on a rest stage the armory while its offer is still to be taken, then the exit.
const InfoDoor* NextDoor(const MainGamePlay& battle) {
    // An armory door that is still to be taken returns at once, wherever it stands in the list,
    // while the first open exit is only remembered. With the list exit, armory the loop notes the
    // exit and then returns the armory; once the armory is taken, the same list gives the exit.
    bool armoryTaken = WorldControlStage::ArmoryTakenThisStage();
    const InfoDoor* exit = nullptr;
    for (const auto& live : battle.listDoorCompleteStage) {
        const InfoDoor* door = live ? live->basedata.get() : nullptr;
        if (!door || !door->isOpen) continue;
        if (door->type == TypeManager::TYPE_DOOR_OPEN_ARMORY && !armoryTaken) return door;
        if (door->type == TypeManager::TYPE_DOOR_COMPLETE_STAGE && !exit) exit = door;
    }
    return exit;
}

}  // namespace

std::optional<std::string> BattleFlow::Outcome() const {
    GameplayPanel* panel = GameplayPanel::instance();
    if (!panel) return std::nullopt;
    // The win popup is asked first, so it decides if both are active.
    if (Showing(panel->mWinPopup)) return std::string("won");
    if (Showing(panel->mLosePopup)) return std::string("lost");
    return std::nullopt;
}

bool BattleFlow::NeedsAnswer() const {
    GameplayPanel* panel = GameplayPanel::instance();
    if (!panel) return false;
    // The win and lose popups are left out here, since they end the run and are read by Outcome
    // instead.
    return VideoOnScreen() || Showing(panel->mPickAbilitySkillPopup) || Showing(panel->mRewardCompleteStagePopup) ||
           Showing(panel->mRewardOpenBoxBossPopup) || Showing(panel->mGetMountPopup) || Showing(panel->mPausePopup);
}

// Returns false without running a frame when no such control is visible; otherwise it runs exactly
// three frames. Answer relies on this to know whether it still has to run a frame itself.
bool BattleFlow::Tap(const std::string& name, const std::function<void()>& frame) {
    std::vector<VisibleItem> items = Graphics::CollectVisible();
    const VisibleItem* item = FindControl(items, name);
    if (!item) return false;
    // The middle of the control: x 100 with width 40 gives 120. The rectangle is in reference
    // coordinates and the input queue takes screen ones, hence the conversion below.
    Vector2 at{item->rect.x + item->rect.width * 0.5f, item->rect.y + item->rect.height * 0.5f};
    Vector2 screen = Input::ReferenceToScreen(at);
    InputQueue::Push(InputEvent::Move(screen));
    InputQueue::Push(InputEvent::Press(0, screen));
    // Press and release are kept in separate frames, so that the game sees the finger down for one
    // frame before it lifts.
    frame();
    InputQueue::Push(InputEvent::Release(0, screen));
    frame();
    // One more frame with no finger down, so that the next press starts a touch of its own.
    frame();
    return true;
}

// Each watching call runs one frame, so a watched video takes 360 calls before the tap on its
// close button. With Skip the first call closes it.
void BattleFlow::AnswerVideo(const std::function<void()>& frame) {
    if (videos_ == VideoChoice::Watch && watched_ < kWatchFrames) {
        ++watched_;
        frame();
        return;
    }
    // Cleared before the tap, so that the next video is counted from zero.
    watched_ = 0;
    Tap(kVideoClose, frame);
}

// Each path runs at least one frame, so a caller that loops on NeedsAnswer always moves the game
// on. A video is handled before any popup, and the order of the branches below decides which popup
// is answered when several show.
void BattleFlow::Answer(const std::function<void()>& frame) {
    GameplayPanel* panel = GameplayPanel::instance();
    if (VideoOnScreen()) {
        AnswerVideo(frame);
        return;
    }
    if (!panel) {
        frame();
        return;
    }
    bool tapped = false;
    if (Showing(panel->mPickAbilitySkillPopup)) {
        // An active take-all button marks the armory's form of this popup; without it, a single
        // card is picked.
        bool armory = panel->mPickAbilitySkillPopup->btnGetAll &&
                      panel->mPickAbilitySkillPopup->btnGetAll->Owner().ActiveInHierarchy();
        if (armory && !triedVideo_) {
            triedVideo_ = true;
            tapped = Tap("TakeAll", frame);
        } else {
            tapped = Tap("Card", frame);
        }
    } else if (Showing(panel->mRewardCompleteStagePopup)) {
        // Claiming the stage reward ends the stage for the bot, so the next one starts with a
        // fresh try at an offer. The flag is shared by the armory, the boss box and the mount.
        triedVideo_ = false;
        tapped = Tap("Claim", frame);
    } else if (Showing(panel->mRewardOpenBoxBossPopup)) {
        // The first answer opens the box; if the popup shows again after that, it is left.
        if (!triedVideo_) {
            triedVideo_ = true;
            tapped = Tap("Open", frame);
        } else {
            tapped = Tap("Leave", frame);
        }
    } else if (Showing(panel->mGetMountPopup)) {
        GetMountPopup& mount = *panel->mGetMountPopup;
        // Riding comes first when it is possible. A free mount is taken even after the try has
        // been used, and only a mount that is not free is then declined.
        if (mount.isCanRideOn) {
            tapped = Tap("RideOn", frame);
        } else if (!triedVideo_ || mount.isFree) {
            triedVideo_ = true;
            tapped = Tap("GetMount", frame);
        } else {
            tapped = Tap("NoThanks", frame);
        }
    } else if (Showing(panel->mPausePopup)) {
        tapped = Tap("Resume", frame);
    }
    // Popups show over a few frames; wait for the buttons.
    if (!tapped) frame();
}

std::optional<Vector2> BattleFlow::Walk() const {
    MainGamePlay* battle = MainGamePlay::Instance.TryGet();
    // The hero's position is not used, but without a controlled unit there is nobody to walk.
    BaseUnit* hero = battle ? battle->GetUnitDic(battle->keyUnitControl) : nullptr;
    if (!battle || !hero) return std::nullopt;
    // A rest stage counts as cleared from the start and does not wait for the battle's flag.
    bool cleared = battle->isShowPosrtNext || Config::typeModeInGame == Config::TYPE_MODE_REST;
    if (!cleared || Config::stageGamePlay == Config::STAGE_GAMEPLAY_PAUSE) return std::nullopt;
    const InfoDoor* door = NextDoor(*battle);
    if (!door) return std::nullopt;
    return Vector2{door->position.x, door->position.y};
}

}  // namespace harrow
