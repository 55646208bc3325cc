// Tweens of UI values: a graphic's or a group's alpha, an image's fill, a graphic's colour, a rectangle's
// anchored position and size. Each targets its component, so it stops when the component is destroyed, and
// returns the tween for easing, ids and callbacks.
#pragma once

#include "engine/animation/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/rectangle.h"

namespace harrow {

inline ValueTween<float>& TweenAlpha(Graphic& g, float alpha, float seconds) {
    Ref<Graphic> r(&g);
    return Tweens::To([r] { return r->Alpha(); }, [r](float v) { r->SetAlpha(v); }, alpha, seconds).SetTarget(g);
}

inline ValueTween<float>& TweenAlpha(CanvasGroup& g, float alpha, float seconds) {
    Ref<CanvasGroup> r(&g);
    return Tweens::To([r] { return r->alpha; }, [r](float v) { r->SetAlpha(v); }, alpha, seconds).SetTarget(g);
}

inline ValueTween<float>& TweenFill(Image& image, float fill, float seconds) {
    Ref<Image> r(&image);
    return Tweens::To([r] { return r->FillAmount(); }, [r](float v) { r->SetFillAmount(v); }, fill, seconds)
        .SetTarget(image);
}

inline ValueTween<Color>& TweenColor(Graphic& g, Color color, float seconds) {
    Ref<Graphic> r(&g);
    return Tweens::To([r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); }, color, seconds).SetTarget(g);
}

inline ValueTween<Vector2>& TweenAnchoredPosition(Rectangle& rect, Vector2 to, float seconds) {
    Ref<Rectangle> r(&rect);
    return Tweens::To([r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, seconds)
        .SetTarget(rect);
}

inline ValueTween<Vector2>& TweenSize(Rectangle& rect, Vector2 to, float seconds) {
    Ref<Rectangle> r(&rect);
    return Tweens::To([r] { return r->Size(); }, [r](Vector2 v) { r->SetSize(v); }, to, seconds).SetTarget(rect);
}

}  // namespace harrow
