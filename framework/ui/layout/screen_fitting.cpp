/*
 * Turns screen measurements into layout values when the scene objects start up or are enabled. The
 * safe-area path divides pixel edges by the canvas size in pixels and writes the fractions as
 * anchors; the offset path works in halved pixel insets instead. The holder's fate is settled in a
 * free routine that holds only a Ref, so it must test that Ref after its wait.
 */
#include "framework/ui/layout/screen_fitting.h"

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace harrow {
namespace {

Routine HoldOrDrop(Ref<SceneObject> holder) {
    co_await NextFrame{};
    if (!holder) co_return;
    if (holder->GetTransform().Children().empty()) {
        Destroy(*holder);
    } else {
        KeepAcrossLoads(*holder);
    }
}

// Sets the corners' offsets from their anchors.
void SetOffsets(Rectangle& r, Vector2 min, Vector2 max) {
    const Vector2 size = max - min;
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(min + Vector2::Scale(size, r.Pivot()));
}

}  // namespace

// Canvas units times the scale factor give pixels, the unit that the safe area is measured in.
Vector2 ScreenSafeArea::CanvasPixels() const {
    if (canvas) return canvas->Rect().Size() * canvas->ScaleFactor();
    return {static_cast<float>(Input::ScreenWidth()), static_cast<float>(Input::ScreenHeight())};
}

void ScreenSafeArea::Update() {
    if (mFitted) return;
    mFitted = true;
    mCurrentSafeArea = Input::SafeArea();
    CheckSafeArea2();
}

void ScreenSafeArea::CheckSafeArea2() {
    const harrow::Rect safe = Input::SafeArea();
    const Vector2 size = CanvasPixels();
    // A zero size would divide by zero below. On a 1920 pixel wide canvas, a safe area from 60 to
    // 1860 gives x anchors of 0.03125 and 0.96875. Each flag covers a whole corner: fixedBottom
    // also keeps the left edge at 0, and fixedTop the right edge at 1.
    if (root && size.x > 0.0f && size.y > 0.0f) {
        const Vector2 min = fixedBottom ? Vector2{0, 0} : Vector2{safe.x / size.x, safe.y / size.y};
        const Vector2 max = fixedTop ? Vector2{1, 1} : Vector2{safe.XMax() / size.x, safe.YMax() / size.y};
        root->SetAnchors(min, max);
    }
    mCurrentSafeArea = safe;
}

void ScreenSafeArea::CheckSafeArea() {
    const harrow::Rect safe = Input::SafeArea();
    const float w = static_cast<float>(Input::ScreenWidth());
    const float h = static_cast<float>(Input::ScreenHeight());
    const Vector2 top{(w - safe.width - safe.x) * 0.5f, (h - safe.height - safe.y) * 0.5f};
    const Vector2 bottom{safe.x * -0.5f, safe.y * -0.5f};
    Log::Message(Format("Screen size: (width:{0}, height:{1})", w, h) +
                 Format("\nSafe area: ({0}, {1}, {2}, {3})", safe.x, safe.y, safe.width, safe.height) +
                 Format("\nOffset Top: (width:{0}, height:{1})", top.x, top.y) +
                 Format("\nOffset Bottom: (width:{0}, height:{1})", bottom.x, bottom.y));
    if (!root) return;
    // Only the vertical offsets are set. With h 1080, safe.y 40 and a safe height of 1000, both
    // insets halve to 20, so the offsets are 20 and -20.
    SetOffsets(*root, {0.0f, fixedBottom ? 0.0f : -bottom.y}, {0.0f, fixedTop ? 0.0f : -top.y});
}

void ResolutionFixer::Fix() {
    if (!canvasScaler || screenHeightStandard == 0 || Input::ScreenHeight() == 0) return;
    const float screen = static_cast<float>(Input::ScreenWidth()) / static_cast<float>(Input::ScreenHeight());
    const float standard = static_cast<float>(screenWithStandard) / static_cast<float>(screenHeightStandard);
    canvasScaler->SetMatch(screen <= standard ? 0.0f : 1.0f);
}

void DontDestroyObject::Start() {
    StartRoutine(HoldOrDrop(Ref<SceneObject>(Owner())));
}

}  // namespace harrow
