// What the autoplay bot reports of a run besides its outcome: the stage it ended on, and how each fight with a
// world's boss went (its length in battle seconds, who fell, and the hero's health before and after).
#pragma once

#include <string>
#include <vector>

namespace harrow {

class RunWatch {
public:
    // Looks at the battle once a frame; the fight clock runs only while the battle plays.
    void Sample(float frameSeconds);
    // "ended world W stage S at P/N": the last stage the run reached, P counted from 1 of its N stages.
    std::string Where() const;
    // One line per boss fight that ended: "boss S killed after T s, hero H0/M -> H1/M" or "... hero fell ...".
    const std::vector<std::string>& Bosses() const { return bosses_; }

private:
    void EndFight(bool killed);

    int world_ = 0;
    int stage_ = 0;
    int position_ = 0;
    int stages_ = 0;
    // The boss fought now: its registry key (0 for none), the fight's length and the hero's health at its start.
    int bossKey_ = 0;
    float fightSeconds_ = 0.0f;
    int heroHpAtStart_ = 0;
    int heroHp_ = 0;
    int heroMaxHp_ = 0;
    std::vector<std::string> bosses_;
};

}  // namespace harrow
