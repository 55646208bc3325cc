/*
 * Shows screen messages on demand and watches for the moment they can go. Each show call runs Init
 * if it has not run yet, fills and activates its widget, and sets mStepOn. While that flag is set,
 * Update tests presses against the open bubble, and with mAutoDeactive it clears the flag once
 * bubble and toast are both hidden. A toast is ended by a countdown and a board by its id, so
 * neither depends on presses.
 */
#include "framework/ui/messages_manager.h"

#include "engine/animation/sprite_animator.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rectangle.h"
#include "framework/core/events/wait_util.h"
#include "framework/core/helpers/component_extension.h"

namespace harrow {

void MessagesManager::Init() {
    ComponentExtension::Free(mNotifications);
    if (mIwtMessage) mIwtMessage->Owner().SetActive(false);
    if (mImgBlock) mImgBlock->Owner().SetActive(false);
    if (mIwtToastMessage) mIwtToastMessage->Owner().SetActive(false);
    mInitialized = true;
    mCamera = Camera::Main();
}

Transform* MessagesManager::ShowMessageBubble(Rectangle* target, const Bubble& bubble) {
    if (!mInitialized) Init();
    ImageWithText* box = mIwtMessage.TryGet();
    if (!box) return nullptr;
    box->Owner().SetActive(true);
    Rectangle& rect = box->rectTransform();
    rect.SetSize(bubble.size);
    if (!target) {
        rect.SetLocalPosition({0, 0, 0});
    } else {
        // With the target's pivot and position the two pivots coincide, which is the starting
        // point for the upward shift below.
        rect.SetPivot(target->Pivot(), false);
        rect.SetPosition(target->Position());
        Vector2 p = rect.AnchoredPosition();
        // Raises the bubble by half its height less yOffset: a height of 120 and an offset of 20
        // lift it by 40. The size must already be set.
        rect.SetAnchoredPosition({p.x, p.y + rect.Size().y * 0.5f - bubble.yOffset});
        KeepInside(rect);
    }
    box->text(bubble.message);
    // The warning form colours this same label, so the colour is put back for each plain message.
    if (Text* label = box->label()) label->SetColor(Color::White());
    // Set both ways, so a blocker left by an earlier bubble goes down when this one does not
    // block.
    if (mImgBlock) mImgBlock->Owner().SetActive(bubble.blockInput);
    mStepOn = true;
    rect.SetLocalScale({1, 1, 1});
    return &rect;
}

void MessagesManager::KeepInside(Rectangle& bubble) const {
    const harrow::Rect outer = Rect().CanvasRect();
    const harrow::Rect inner = bubble.CanvasRect();
    // Canvas units and the bubble's own anchored units agree: UI rectangles are not scaled here.
    Vector2 shift;
    if (inner.XMax() > outer.XMax()) {
        // An outer right edge at 960 and a bubble ending at 1000 give a shift of -40. The left
        // edge is looked at only when the right one fits, so a bubble that is too wide keeps its
        // right side visible.
        shift.x = outer.XMax() - inner.XMax();
    } else if (inner.x < outer.x) {
        shift.x = outer.x - inner.x;
    }
    if (inner.y < outer.y) {
        shift.y = outer.y - inner.y;
    } else if (inner.YMax() > outer.YMax()) {
        shift.y = outer.YMax() - inner.YMax();
    }
    bubble.SetAnchoredPosition(bubble.AnchoredPosition() + shift);
}

Transform* MessagesManager::ShowWarningBubble(Rectangle* target, const Bubble& bubble) {
    Transform* shown = ShowMessageBubble(target, bubble);
    if (ImageWithText* box = mIwtMessage.TryGet()) {
        // Must follow ShowMessageBubble, which has just set the label to white.
        if (Text* label = box->label()) label->SetColor(mWarningColor);
    }
    return shown;
}

MessageWithPointer* MessagesManager::ShowNotificationBoard(const Notification& notification) {
    if (!mInitialized) Init();
    // An active board with this id is updated in place, so repeated calls with one id do not stack
    // boards.
    MessageWithPointer* board = GetActiveNotification(notification.id);
    if (!board) {
        if (mNotifications.empty() || !mNotifications.front()) return nullptr;
        board = &ComponentExtension::Obtain(mNotifications, &GetTransform());
    }
    Rectangle* target = notification.target.TryGet();
    // Both parts are set on or off explicitly, because a reused board still carries the state of
    // its last notification.
    if (Rectangle* arrow = board->RectPointer()) arrow->Owner().SetActive(notification.displayArrow);
    if (Rectangle* box = board->RectMessage()) box->Owner().SetActive(notification.displayMessage());
    if (notification.displayArrow) board->PointToTarget(target, notification.alignment, 0.0f, true);
    if (notification.displayMessage()) {
        board->MessageToTarget(target, notification.message, notification.alignment, notification.size, 30.0f, true);
    }
    board->id = notification.id;
    board->Owner().SetActive(true);
    // Under the target the board moves along with it. Lookup by id goes through mNotifications and
    // not the hierarchy, so the new parent does not hide it from GetActiveNotification.
    if (target) board->GetTransform().SetParent(target, true);
    mStepOn = true;
    return board;
}

MessageWithPointer* MessagesManager::GetActiveNotification(int id) const {
    for (const Ref<MessageWithPointer>& board : mNotifications) {
        // A hidden board keeps its old id, so the id counts only while the board is active.
        if (board && board->Owner().ActiveSelf() && board->id == id) return board.TryGet();
    }
    return nullptr;
}

void MessagesManager::HideNotificationBoard(int id) {
    if (MessageWithPointer* board = GetActiveNotification(id)) board->Owner().SetActive(false);
}

void MessagesManager::ShowToastMessage(const std::string& message, float lifeTime) {
    // Set up first, as the bubbles do: the first update's set-up would hide the toast just shown.
    if (!mInitialized) Init();
    ImageWithText* toast = mIwtToastMessage.TryGet();
    if (!toast) return;
    toast->text(message);
    toast->Owner().SetActive(true);
    // An animated toast restarts its current state from the beginning, and that state's length
    // replaces the lifeTime passed in.
    if (auto* animation = toast->GetComponent<SpriteAnimator>()) {
        animation->Play(animation->CurrentState(), 0.0f);
        lifeTime = animation->StateLength();
    }
    mStepOn = true;
    // One countdown a manager, under the bubble's id, so a new toast replaces the pending hide of the last.
    const int id = mIwtMessage ? mIwtMessage->GetInstanceId() : GetInstanceId();
    WaitUtil::RemoveCountdownEvent(id);
    auto hide = std::make_shared<WaitUtil::CountdownEvent>(id);
    hide->waitTime = lifeTime;
    // The countdown may outlast the toast, so it holds a Ref and tests it before hiding.
    Ref<ImageWithText> shown(toast);
    hide->doSomething = [shown](float) {
        if (shown) shown->Owner().SetActive(false);
    };
    WaitUtil::Start(hide);
}

void MessagesManager::Update() {
    if (!mInitialized) Init();
    if (!mStepOn) return;
    if (Input::GetMouseButtonDown(0)) {
        mMousePosition = Input::MousePosition();
        if (mIwtMessage && mIwtMessage->Owner().ActiveSelf()) CheckOutsidePress(mMousePosition);
    }
    const bool bubbleShown = mIwtMessage && mIwtMessage->Owner().ActiveSelf();
    const bool toastShown = mIwtToastMessage && mIwtToastMessage->Owner().ActiveSelf();
    // Boards are left out of this test, as nothing in Update serves them. With mAutoDeactive off,
    // the checks go on every frame.
    if (mAutoDeactive && !bubbleShown && !toastShown) mStepOn = false;
}

void MessagesManager::CheckOutsidePress(Vector2 screen) {
    // The caller has already checked that mIwtMessage is set. The press is converted to the
    // bubble's local space to match LocalRect.
    Rectangle& bubble = mIwtMessage->rectTransform();
    if (bubble.LocalRect().Contains(bubble.ScreenToLocal(screen))) return;
    bubble.Owner().SetActive(false);
    // The blocker goes with the bubble it was shown behind; left up, it would swallow every later press.
    if (mImgBlock) mImgBlock->Owner().SetActive(false);
}

}  // namespace harrow
