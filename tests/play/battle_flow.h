// What the autoplay bot does between fights: it answers the battle's popups (picks an ability, claims, opens or
// leaves the boss box, takes or declines a mount, watches or skips the videos they offer) by tapping their
// buttons, walks the hero to the armory and the exit door, and reads the end of the run from the popups.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/vector.h"

namespace harrow {

// How the bot answers a video offer: watch it to the end, or close it at once.
enum class VideoChoice { Watch, Skip };

class BattleFlow {
public:
    explicit BattleFlow(VideoChoice videos) : videos_(videos) {}

    // "won" or "lost" once the run's last popup shows; none before.
    std::optional<std::string> Outcome() const;
    // True while a popup or a video waits for an answer, so the stick must be let go.
    bool NeedsAnswer() const;
    // Taps the answer to the popup or video on top; runs the frames the taps take.
    void Answer(const std::function<void()>& frame);
    // Where the hero should walk once the stage is cleared (or on a rest stage): the door's middle, or none
    // while fighting.
    std::optional<Vector2> Walk() const;

private:
    bool Tap(const std::string& name, const std::function<void()>& frame);
    void AnswerVideo(const std::function<void()>& frame);

    VideoChoice videos_;
    // Frames spent watching the video on screen.
    int watched_ = 0;
    // The offer whose video was already tried on this stage, so a skipped one is then declined.
    bool triedVideo_ = false;
};

}  // namespace harrow
