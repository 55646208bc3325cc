/*
 * Places an arrow or a text box around a target, then repeats the placement while the layout
 * settles. Each public call activates its part, places it at once and starts a routine, which
 * calls the same method again with postValidate off so that no further routines are started. Place
 * holds the geometry for both parts.
 */
#include "framework/ui/message_with_pointer.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "framework/core/events/coroutine_util.h"

namespace harrow {
namespace {

constexpr int kSettleFrames = 5;
// Marks the centre, which has no direction to point in. It has to be tested with isnan, as NaN
// compares unequal even to itself.
constexpr float kNoTurn = NAN;

struct Side {
    float sx;
    float sy;
    float degrees;
};

// By alignment: the direction from the target's centre, and the turn of the arrow, whose art points down at 0.
// The bottom corners stand 10 degrees off the diagonal, as the boards were drawn.
constexpr Side kSides[] = {
    {-1, 1, 45}, {0, 1, 0},      {1, 1, -45},  {-1, 0, 90},  {0, 0, kNoTurn},
    {1, 0, -90}, {-1, -1, -235}, {0, -1, 180}, {1, -1, 235},
};

Side SideOf(PointerAlignment alignment) {
    const int i = static_cast<int>(alignment);
    // The table is indexed by the enum's number, so both must keep the same order. A value outside
    // 0 to 8 falls back to the top left.
    return i >= 0 && i < 9 ? kSides[i] : kSides[0];
}

Routine Settle(Ref<MessageWithPointer> board, Ref<Rectangle> target, PointerAlignment alignment, float offset,
               bool pointer, std::string message, Vector2 size) {
    for (int i = 0; i < kSettleFrames; i++) {
        co_await NextFrame{};
        // Two kinds of empty target are told apart: one for which IsReallyNull holds goes on, as a
        // centred box without a target needs, while any other ends the routine.
        if (!board || (!target && !target.IsReallyNull())) co_return;
        if (pointer) {
            board->PointToTarget(target.TryGet(), alignment, offset, false);
        } else {
            board->MessageToTarget(target.TryGet(), message, alignment, size, offset, false);
        }
    }
}

}  // namespace

float MessageWithPointer::Place(Rectangle& placed, Rectangle& target, PointerAlignment alignment, float offset) {
    // Moving to the target's position and reading the anchored position back expresses the
    // target's pivot in the placed rectangle's own coordinates.
    placed.SetPosition(target.Position());
    const Vector2 t = target.Size();
    const Vector2 tp = target.Pivot();
    // Goes from the target's pivot to its centre: a width of 200 with pivot 0 adds 100.
    const Vector2 centre = placed.AnchoredPosition() + Vector2{t.x * (0.5f - tp.x), t.y * (0.5f - tp.y)};
    const Vector2 p = placed.Size();
    // Half of both sizes plus the gap: widths of 200 and 60 with an offset of 30 put the centres
    // 160 apart. This moves the placed pivot, so the gap is exact for a pivot of 0.5.
    const float dx = (t.x + p.x) / 2.0f + offset;
    const float dy = (t.y + p.y) / 2.0f + offset;
    const Side side = SideOf(alignment);
    placed.SetAnchoredPosition({centre.x + side.sx * dx, centre.y + side.sy * dy});
    return side.degrees;
}

void MessageWithPointer::PointToTarget(Rectangle* target, PointerAlignment alignment, float offset, bool postValidate) {
    Rectangle* arrow = mRectPointer.TryGet();
    if (!arrow || !target) return;
    arrow->Owner().SetActive(true);
    const float degrees = Place(*arrow, *target, alignment, offset);
    if (!std::isnan(degrees)) arrow->SetEulerAngles({0, 0, degrees});
    SetEnabled(true);
    if (postValidate) {
        CoroutineUtil::StartCoroutine(
            Settle(Ref<MessageWithPointer>(this), Ref<Rectangle>(target), alignment, offset, true, {}, {}));
    }
}

void MessageWithPointer::MessageToTarget(Rectangle* target, const std::string& message, PointerAlignment alignment,
                                         Vector2 size, float offset, bool postValidate) {
    Rectangle* box = mRectMessage.TryGet();
    if (!box) return;
    box->Owner().SetActive(true);
    if (Text* text = mTxtMessage.TryGet()) text->SetText(message);
    // Comes before Place, which reads this size to work out the distance.
    box->SetSize(size);
    if (target) {
        Place(*box, *target, alignment, offset);
    } else {
        box->SetAnchoredPosition({0, 0});
    }
    SetEnabled(true);
    if (postValidate) {
        CoroutineUtil::StartCoroutine(
            Settle(Ref<MessageWithPointer>(this), Ref<Rectangle>(target), alignment, offset, false, message, size));
    }
}

}  // namespace harrow
