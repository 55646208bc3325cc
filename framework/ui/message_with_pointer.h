// A pointer board: an arrow that points at a control and, optionally, a text box beside it, placed on a chosen
// side of the target and re-placed on each of the next five frames while layout and text sizes settle. The
// messages manager pools them and gives each an id. Owned by its scene object.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"

namespace harrow {

// The side of the target on which a pointer or text box is placed.
enum class PointerAlignment : int32_t {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BotLeft = 6,
    Bot = 7,
    BotRight = 8,
};

class MessageWithPointer : public Component {
public:
    FIELDS(mRectMessage, mTxtMessage, mRectPointer, id)

    Rectangle* RectMessage() const { return mRectMessage.TryGet(); }
    Rectangle* RectPointer() const { return mRectPointer.TryGet(); }

    void PointToTarget(Rectangle* target, PointerAlignment alignment, float offset = 0.0f, bool postValidate = true);
    void MessageToTarget(Rectangle* target, const std::string& message, PointerAlignment alignment, Vector2 size,
                         float offset = 30.0f, bool postValidate = true);

    Ref<Rectangle> mRectMessage;
    Ref<Text> mTxtMessage;
    Ref<Rectangle> mRectPointer;
    int id = 0;

private:
    // Centres `placed` on the target, then moves it to the side; the rotation that makes an arrow point back.
    static float Place(Rectangle& placed, Rectangle& target, PointerAlignment alignment, float offset);
};

}  // namespace harrow
