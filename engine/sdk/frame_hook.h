// A loop hook that lives as long as its holder: a stand-in service holds one to be stepped every frame. The hook
// is removed when the holder goes, and a frame that already copied the hook list skips it from then on.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/loop.h"

namespace harrow {

class FrameHook {
public:
    FrameHook(LoopPhase phase, std::function<void()> step) {
        std::weak_ptr<bool> alive = alive_;
        id_ = Loop::AddHook(phase, [alive, step = std::move(step)] {
            if (alive.lock()) step();
        });
    }
    ~FrameHook() { Loop::RemoveHook(id_); }
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int id_ = 0;
};

}  // namespace harrow
