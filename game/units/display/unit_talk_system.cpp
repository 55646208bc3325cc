/*
 * Decides when units may speak on appearing and on dying, and picks what they say. SetupInfoTalk
 * fills the table of lines, the two checks combine that table with a cool-down flag and a random
 * draw, and the getters hand out a line and close the flag. A check closes nothing itself, so the
 * wait begins only when a getter or an Active call runs. UpdateMe then reopens each flag once its
 * wait has passed.
 */
#include "game/units/display/unit_talk_system.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/config/text/localization.h"

namespace harrow {

namespace {

// The counter moves only while the flag is closed. With a wait of 15 and steps of 0.5, the
// thirtieth step brings it to 15 and reopens the flag.
void CountCoolDown(bool& isCan, float& count, float wait, float deltaTime) {
    if (isCan) return;
    count += deltaTime;
    if (wait <= count) isCan = true;
}

// One of three lines for a draw of 1, 2 or 3.
// Most units have no lines; asking the texts for a key that the table lacks would log it as an error.
std::string TextOf(const std::string& key) {
    const auto& keys = Localization::idString;
    bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
    return known ? Localization::Get(key) : std::string();
}

// Returns a reference to one of its arguments, so they must outlive its use; the getters pass
// fields of a table entry and copy the result out.
const std::string& Pick(const std::string& a, const std::string& b, const std::string& c) {
    int r = Random::Range(1, 4);
    return r == 1 ? a : r == 2 ? b : c;
}

}  // namespace

void UnitTalkSystem::UpdateMe(float deltaTime) {
    CountCoolDown(isCanTalkAppear, countTimeAppear, timeWaitTalkAppear, deltaTime);
    CountCoolDown(isCanTalkDie, countTimeDie, timeWaitTalkDie, deltaTime);
}

void UnitTalkSystem::SetupInfoTalk(int idUnit) {
    if (dicTalk.contains(idUnit)) return;
    const std::string id = std::to_string(idUnit);
    const std::string appear = "UNIT_TALK_APPEAR_" + id + "_";
    const std::string die = "UNIT_TALK_DIE_" + id + "_";
    InfoUnitTalk talk;
    talk.talk_appear_1 = TextOf(appear + "1");
    // The first appearance line decides for the whole id: when it is empty, the death lines are
    // not even looked up.
    if (talk.talk_appear_1.empty()) return;
    talk.talk_appear_2 = TextOf(appear + "2");
    talk.talk_appear_3 = TextOf(appear + "3");
    talk.talk_die_1 = TextOf(die + "1");
    talk.talk_die_2 = TextOf(die + "2");
    talk.talk_die_3 = TextOf(die + "3");
    dicTalk.emplace(idUnit, std::move(talk));
}

bool UnitTalkSystem::CheckCanTalk(int idUnit) {
    // The draw comes last, so a random number is used up only when the id has lines and the flag
    // is open.
    return dicTalk.contains(idUnit) && isCanTalkAppear && Random::Range(0, 4) == 2;
}

bool UnitTalkSystem::CheckCanTalkDie(int idUnit) {
    return dicTalk.contains(idUnit) && isCanTalkDie && Random::Range(0, 4) == 2;
}

std::string UnitTalkSystem::GetTalkAppear(int idUnit) {
    ActiveTalk();
    auto it = dicTalk.find(idUnit);
    if (it == dicTalk.end()) return "";
    const InfoUnitTalk& t = it->second;
    return Pick(t.talk_appear_1, t.talk_appear_2, t.talk_appear_3);
}

std::string UnitTalkSystem::GetTalkDie(int idUnit) {
    ActiveTalkDie();
    auto it = dicTalk.find(idUnit);
    if (it == dicTalk.end()) return "";
    const InfoUnitTalk& t = it->second;
    return Pick(t.talk_die_1, t.talk_die_2, t.talk_die_3);
}

void UnitTalkSystem::ActiveTalk() {
    isCanTalkAppear = false;
    countTimeAppear = 0.0f;
}

void UnitTalkSystem::ActiveTalkDie() {
    isCanTalkDie = false;
    countTimeDie = 0.0f;
}

}  // namespace harrow
