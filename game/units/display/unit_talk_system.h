// The battle's talk lines per unit id (three for a unit's appearance, three for its death) and the two
// cool-downs that every unit of the battle shares. Owned by the battle context; main thread only.
#pragma once

#include <map>
#include <string>

namespace harrow {

struct InfoUnitTalk {
    std::string talk_appear_1;
    std::string talk_appear_2;
    std::string talk_appear_3;
    std::string talk_die_1;
    std::string talk_die_2;
    std::string talk_die_3;
};

class UnitTalkSystem {
public:
    // Counts both cool-downs by the step length.
    void UpdateMe(float deltaTime);
    // Loads the unit id's lines once; an id whose first appearance line is empty stores nothing.
    void SetupInfoTalk(int idUnit);
    // The id has lines, its kind of line is allowed, and a one-in-four draw says so.
    bool CheckCanTalk(int idUnit);
    bool CheckCanTalkDie(int idUnit);
    // A random one of the id's three lines ("" without lines); restarts the cool-down either way.
    std::string GetTalkAppear(int idUnit);
    std::string GetTalkDie(int idUnit);
    void CanTalk() { isCanTalkAppear = true; }
    void CanTalkDie() { isCanTalkDie = true; }
    void ActiveTalk();
    void ActiveTalkDie();

    bool isCanTalkAppear = true;
    bool isCanTalkDie = true;
    std::map<int, InfoUnitTalk> dicTalk;
    // Seconds since the last line of each kind.
    float countTimeAppear = 0.0f;
    float countTimeDie = 0.0f;
    float timeWaitTalkAppear = 15.0f;
    float timeWaitTalkDie = 15.0f;
};

}  // namespace harrow
