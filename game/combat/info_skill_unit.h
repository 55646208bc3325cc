// Skill records: the definition of one skill in a unit definition (InfoSkillUnit), its run-time state on a
// live unit (InfoSkillUnitData), the unit's skill set sorted by kind (AllSkillInfoSkillUnitData) and the JSON
// form of a skill list (AllSkillInfoSkillUnit). Run-time records are changed in place, also re-entrantly while
// a countdown fires a skill: never copy one out and write it back. Owned by the combat mechanics; main thread
// only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "game/ai/conditions/condition_action.h"

namespace harrow {

class BaseUnit;
struct BaseUnitData;

struct InfoSkillUnit {
    FIELDS(typeSkill, idSkill, indexSkill, timeActive, value, typeItem, idAtkItem, delayDropItem, typeItemMove,
           timeMoveItem, sppedMoveItem, kcXCompareStart, kcYCompareStart, timeActiveDMG, countDown, firstCountDown,
           listDkActive, listDkUseSkill, countTimeActive, idAttack, idUnit, orderData, sizeCollActive, minPos, maxPos,
           typeSkillSummonUnit, typeAppearSummon, addStatClone, typeGroup)

    // TypeManager SKILL_TYPE_ 1 to 8.
    int typeSkill = 0;
    // TypeManager IDSKILL_.
    int idSkill = 0;
    // Animation slot 1 to 3.
    int indexSkill = 0;
    // Seconds of the timed effect; 0 or less: none.
    float timeActive = 0.0f;
    float value = 0.0f;
    // Per dropped item (skill 28); an index past the end of any of these means no item.
    std::vector<int> typeItem;
    std::vector<int> idAtkItem;
    std::vector<float> delayDropItem;
    std::vector<int> typeItemMove;
    std::vector<float> timeMoveItem;
    std::vector<float> sppedMoveItem;
    std::vector<float> kcXCompareStart;
    std::vector<float> kcYCompareStart;
    std::vector<float> timeActiveDMG;
    // Seconds after each use: below 0 once per life, 0 ready at once.
    float countDown = 0.0f;
    float firstCountDown = 0.0f;
    std::vector<ListConditionAction> listDkActive;
    std::vector<ListConditionAction> listDkUseSkill;
    float countTimeActive = 0.0f;
    // 1-based; 0 or less: none.
    int idAttack = 0;
    std::vector<int> idUnit;
    int orderData = 0;
    // x: reach ahead of the unit, y: half height of the window.
    Vector2 sizeCollActive;
    Vector2 minPos;
    Vector2 maxPos;
    int typeSkillSummonUnit = 0;
    int typeAppearSummon = 0;
    float addStatClone = 0.0f;
    // -1 takes the summoner's tag.
    int typeGroup = 0;
};

struct AllSkillInfoSkillUnit {
    FIELDS(arrInfoSkillUnit)

    // The skill list of the text resource at that path.
    static std::vector<InfoSkillUnit> CreateFromJSON(std::string_view path);

    std::vector<InfoSkillUnit> arrInfoSkillUnit;
};

struct InfoSkillUnitData {
    InfoSkillUnitData() = default;
    explicit InfoSkillUnitData(const InfoSkillUnit& pBasedata) : basedata(pBasedata) {}

    // The activation conditions hold: whether the unit has the skill at all.
    bool CheckActive(const BaseUnitData& baseUnitData);
    // Off cooldown and the use conditions hold.
    bool CheckUse(const BaseUnitData& baseUnitData);
    // Starts the cooldown and the timed effect of a use; the unit argument is not read.
    void ActiveSkill(BaseUnit& unit);
    void ActiveTime();
    void UpdateCountdown(float deltaTime);
    void SetupFirstCd() {
        if (basedata.firstCountDown > 0.0f) {
            countTimeCdUse = basedata.firstCountDown;
            canActive = false;
        }
    }
    // The timed-effect fields keep their values.
    void ResetPool() {
        countUseSkill = 0;
        isActive = false;
        canActive = true;
        SetupFirstCd();
    }
    void SetUpdateActiveSkill() { isActive = true; }
    void UnSetUpdateActiveSkill() { isActive = false; }
    void ResetUsed() { isActive = false; }
    void SetInfo(BaseUnit& unit);

    InfoSkillUnit basedata;
    bool isActive = false;
    int countUseSkill = 0;
    int typeAttack = 0;
    int raceAttack = 0;
    bool canActive = true;
    // Seconds.
    float countTimeCdUse = 0.0f;
    Ref<BaseUnit> baseUnit;
    bool isActiveTime = false;
    float countTimeActiveSkill = 0.0f;
};

struct AllSkillInfoSkillUnitData {
    AllSkillInfoSkillUnitData() = default;
    explicit AllSkillInfoSkillUnitData(const std::vector<InfoSkillUnit>& arrInfoSkillUnit);

    void PhanLoaiSkill(BaseUnit& unit);
    // Visits a trigger skill's activation conditions; changes nothing.
    void PhanLoaiTrigger(InfoSkillUnitData& infoSkill);
    // A usable skill of that kind; -1 for none or a kind outside 1 to 8.
    int GetSkillIndex(const BaseUnitData& baseUnitData, int typeSkill);
    int GetSkillIndex(const std::vector<int>* listSkill, const BaseUnitData& baseUnitData);
    void UpdateInfoForSkill(int pTypeAttack, int pRaceAttack);
    void UpdateSkillUnit(float deltaTime);
    void SetAllSkillUpdateActive();
    void UnSetAllSkillUpdateActive();
    void ResetPool();
    // Sets indexMax (kind 36) or indexAction (kind 3) of the first activation condition of that kind.
    bool SetValueDkActiveSkill(InfoSkillUnitData& infoSkill, int typeDK, float value);

    std::vector<InfoSkillUnitData> arrInfoSkillUnitData;
    // Positions in arrInfoSkillUnitData per kind 1 to 8; null until a skill of that kind is sorted in.
    std::unique_ptr<std::vector<int>> listPassAttack;
    std::unique_ptr<std::vector<int>> listPassBeAttack;
    std::unique_ptr<std::vector<int>> listActiveAttack;
    std::unique_ptr<std::vector<int>> listTouchSkill;
    std::unique_ptr<std::vector<int>> listDieSkill;
    std::unique_ptr<std::vector<int>> listInRangeSkill;
    std::unique_ptr<std::vector<int>> listTimeActiveSkill;
    std::unique_ptr<std::vector<int>> listTriggerSkill;
    int lengList = 0;
    std::vector<int> listCheck;
};

}  // namespace harrow
