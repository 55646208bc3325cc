// The `monkey N` command: N random actions drawn from the run's seed (taps on live controls and anywhere, drags,
// wheel steps, typed text into the focused field, the back key). Every exception logged meanwhile is printed
// with the action before it, and so is every screen left with no way back. Owned by the runner.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/device/graphics.h"

namespace harrow {

class PlaytestRunner;

class Monkey {
public:
    // Controls labelled as in `avoid` are never pressed, by aim or by chance (a trial that leaves the scene).
    Monkey(PlaytestRunner& runner, uint32_t seed, std::vector<std::string> avoid);

    // False when an exception was logged or a screen had no way back; `error` says which and after what.
    bool Run(int actions, std::string& error);

private:
    // Does one random action and says what it did.
    std::string Act();
    std::string TapControl();
    std::string TapAnywhere();
    std::string DragSomewhere();
    std::string TypeText();
    // What the screen shows, gathered once a frame: several questions of one action share it.
    const std::vector<VisibleItem>& Visible();
    // The controls a press at their centre would reach; with `pressable`, none of those to avoid.
    std::vector<VisibleItem> LiveControls(bool pressable);
    bool Avoided(const VisibleItem& item) const;
    // A random point that a press would not take to a control to avoid.
    Vector2 SafePoint();
    // Empty while a control or the back key leads somewhere; otherwise the screen it is stuck on.
    std::string StuckScreen();
    float Uniform(float low, float high);
    int Below(int count);

    PlaytestRunner& runner_;
    std::mt19937 random_;
    std::vector<std::string> avoid_;
    std::vector<VisibleItem> visible_;
    int64_t visibleFrame_ = -1;
};

}  // namespace harrow
