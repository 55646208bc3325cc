// The base of the framework's aligners, which place the active children of a UI element in a row or a table,
// at once or by tweens: screen code calls Align or AlignByTweener through this base.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace harrow {

class MyAlignment : public Component {
public:
    virtual void Initialize() {}
    virtual void Align() {}
    virtual void AlignByTweener(std::function<void()> /*onFinish*/) {}
};

}  // namespace harrow
