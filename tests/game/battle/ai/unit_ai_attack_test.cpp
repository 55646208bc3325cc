// The planned attack on a whole unit: where a charged attack lands when its telegraph never re-aimed it during
// the charge, also when the same action object ran before against a target standing elsewhere.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ai/action_ai.h"
#include "game/ai/actions/attack_actions.h"
#include "game/units/motion/motion_unit.h"
#include "tests/game/battle/unit_battle_scene.h"

namespace harrow {
namespace {

constexpr float kStep = 0.05f;

class UnitAiAttackTest : public UnitBattleSceneTest {
protected:
    void SetUp() override {
        UnitBattleSceneTest::SetUp();
        unit = &Registered(0.0f);
        MotionUnit& motion = unit->Owner().AddComponent<MotionUnit>();
        motion.baseUnit = unit;
        motion.actionUnit = unit->actionUnit;
        unit->motionUnit = &motion;
        unit->infoUnit.basedata.arrInfoAttackUnit = std::make_shared<std::vector<InfoAttackUnit>>(1);
        wrapper.infoActionAI.idAttack = 1;
    }
    InfoAttackUnit& Attack() { return (*unit->infoUnit.basedata.arrInfoAttackUnit)[0]; }
    // Runs the action against a target at x until its charge is over; the point the attack went to.
    Vector3 ChargeAt(float x) {
        BaseUnit& target = Registered(x, TypeManager::TAG_INDEX_ENEMY);
        unit->baseUnitData.SetTarget(target.keyDicMain);
        unit->motitionData.posTargetAttack = Vector3{-99.0f, -99.0f, 0.0f};
        action.StartAction(unit->baseUnitData, wrapper);
        for (int i = 0; i < 40 && action.isCharge; ++i) action.UpdateAction(unit->baseUnitData, wrapper, kStep);
        EXPECT_FALSE(action.isCharge);
        return unit->motitionData.posTargetAttack;
    }

    BaseUnit* unit = nullptr;
    ActionAI wrapper;
    ActionAttackTarget action;
};

TEST_F(UnitAiAttackTest, AChargeWhoseTelegraphComesWithTheAttackStillAimsAtTheTarget) {
    struct Case {
        const char* name;
        float stopCheckDirection;
        float delayHelp;
    };
    const Case cases[] = {{"aim frozen after a while", 0.2f, 0.0f}, {"delayed telegraph", 0.0f, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Attack().timeCharge = 0.5f;
        Attack().posHelpActiveAttack = 1;
        Attack().timeStopCheckDirection = c.stopCheckDirection;
        Attack().delayHelpActive = c.delayHelp;
        EXPECT_FLOAT_EQ(ChargeAt(3.0f).x, 3.0f);
        EXPECT_FLOAT_EQ(ChargeAt(-2.0f).x, -2.0f) << "not the point of the action's earlier run";
    }
}

}  // namespace
}  // namespace harrow
