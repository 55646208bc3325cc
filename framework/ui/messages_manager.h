// The screen-message layer of a UI root: one message bubble (placed over a control or at the centre, closed by a
// press outside it), the same bubble in a warning colour, pooled pointer boards identified by an id, and one
// toast that hides itself. The home shell owns one; its object is a centred full-screen rectangle. Owned by its
// scene object.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "framework/ui/image_with_text.h"
#include "framework/ui/message_with_pointer.h"

namespace harrow {

class MessagesManager : public Component {
public:
    FIELDS(mAutoDeactive, mImgBlock, mIwtMessage, mWarningColor, mNotifications, mIwtToastMessage)

    class Message {
    public:
        Message() = default;
        Message(std::string message, Vector2 size) : message(std::move(message)), size(size) {}
        std::string message;
        Vector2 size;
    };
    class Bubble : public Message {
    public:
        Bubble() = default;
        Bubble(std::string message, Vector2 size, bool blockInput = false, float yOffset = 0.0f)
            : Message(std::move(message), size), blockInput(blockInput), yOffset(yOffset) {}
        bool blockInput = false;
        float yOffset = 0.0f;
    };
    class Notification : public Message {
    public:
        Notification() = default;
        explicit Notification(int id) : id(id) {}
        bool displayMessage() const { return !message.empty(); }
        int id = 0;
        Ref<Rectangle> target;
        PointerAlignment alignment = PointerAlignment::TopLeft;
        bool displayArrow = true;
    };

    void Init();
    Transform* ShowMessageBubble(Rectangle* target, const Bubble& bubble);
    Transform* ShowWarningBubble(Rectangle* target, const Bubble& bubble);
    MessageWithPointer* ShowNotificationBoard(const Notification& notification);
    MessageWithPointer* GetActiveNotification(int id) const;
    void HideNotificationBoard(int id);
    void ShowToastMessage(const std::string& message, float lifeTime);

    bool mAutoDeactive = true;
    Ref<Image> mImgBlock;
    Ref<ImageWithText> mIwtMessage;
    Color mWarningColor = Color::Hex(0xf2415a);
    std::vector<Ref<MessageWithPointer>> mNotifications;
    Ref<ImageWithText> mIwtToastMessage;

protected:
    void Update() override;

private:
    Rectangle& Rect() const { return dynamic_cast<Rectangle&>(GetTransform()); }
    // Pushes the bubble back inside this manager's rectangle; the right and bottom edges win.
    void KeepInside(Rectangle& bubble) const;
    void CheckOutsidePress(Vector2 screen);

    bool mInitialized = false;
    Ref<Camera> mCamera;
    Vector2 mMousePosition;
    bool mStepOn = true;
};

}  // namespace harrow
