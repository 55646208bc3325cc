// A tween of one value (a float, Vector2, Vector3 or Color) read and written through a getter and a setter.
// Made by Tweens::To and owned by the tween system; see tween.h for timing and callbacks.
#pragma once

#include <functional>
#include <utility>

#include "engine/animation/tweens/tween.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace harrow {

inline float TweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) {
    return Vector2::Lerp(a, b, t);
}
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) {
    return Vector3::Lerp(a, b, t);
}
// Unclamped, so that an overshooting ease may leave [0, 1] on the way; the end values are exact.
inline Color TweenLerp(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

template <class T>
class ValueTween final : public TweenSetters<ValueTween<T>> {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T value, float duration)
        : TweenSetters<ValueTween<T>>(duration), get_(std::move(get)), set_(std::move(set)), value_(value) {}

    // Plays from the given value to the value found at the first frame, which is set at once, delay or not.
    ValueTween& From() {
        from_ = true;
        return *this;
    }
    // The given value is an offset from the start (or, with From, from the value found).
    ValueTween& SetRelative(bool relative = true) {
        this->DoSetRelative(relative);
        return *this;
    }

    T StartValue() const { return start_; }
    T EndValue() const { return end_; }

protected:
    void Prepare() override {
        if (!from_) return;
        end_ = get_();
        start_ = this->relative_ ? end_ + value_ : value_;
        set_(start_);
    }
    void Begin() override {
        if (from_) return;
        start_ = get_();
        end_ = this->relative_ ? start_ + value_ : value_;
    }
    void Render(int, float position, bool) override {
        float p = this->Progress(position);
        // The ends are shown exactly, whatever the arithmetic of the lerp.
        set_(p == 1.0f ? end_ : p == 0.0f ? start_ : TweenLerp(start_, end_, p));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T value_;
    T start_{};
    T end_{};
    bool from_ = false;
};

}  // namespace harrow
