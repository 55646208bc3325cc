// Skill records: the first cooldown, the timed effect's clock and the choice among
// usable skills of a kind.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton/skeleton_renderer.h"
#include "engine/animation/sprite_animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/transform.h"
#include "game/combat/info_skill_unit.h"
#include "game/units/records/base_unit_data.h"

namespace harrow {
namespace {

// A skill record is built from a small definition here, then driven by hand so that its clocks can
// be checked at exact moments. The two timing tests advance it through UpdateCountdown in steps of
// 0.125 s, which floats hold exactly, so a limit falls on a known step. The choice and condition
// tests go through AllSkillInfoSkillUnitData instead.
InfoSkillUnitData Skill(float countDown, float firstCountDown = 0.0f, int kind = 7) {
    InfoSkillUnit def;
    def.typeSkill = kind;
    def.countDown = countDown;
    def.firstCountDown = firstCountDown;
    InfoSkillUnitData s(def);
    s.SetUpdateActiveSkill();
    return s;
}

TEST(SkillRecordsTest, TheFirstCooldownHoldsASkillBackAfterSetUpAndAfterAReset) {
    BaseUnitData unit;
    InfoSkillUnitData s = Skill(0.0f, 2.0f);
    s.SetupFirstCd();
    // Fifteen steps make 1.875 s, just short of the 2 s first cooldown; the step after the loop
    // reaches 2.0 exactly.
    for (int i = 0; i < 15; i++) s.UpdateCountdown(0.125f);
    EXPECT_FALSE(s.CheckUse(unit));
    s.UpdateCountdown(0.125f);
    EXPECT_TRUE(s.CheckUse(unit));
    // The skill was usable a line earlier and no time passes, so the refusal below comes from the
    // reset itself.
    s.ResetPool();
    EXPECT_FALSE(s.isActive);
    EXPECT_FALSE(s.CheckUse(unit));
}

TEST(SkillRecordsTest, ATimedEffectEndsAfterItsTime) {
    InfoSkillUnitData s = Skill(0.0f);
    s.basedata.timeActive = 0.5f;
    s.ActiveTime();
    EXPECT_TRUE(s.isActiveTime);
    // Three steps make 0.375 s of the 0.5 s effect, and the fourth ends it.
    for (int i = 0; i < 3; i++) s.UpdateCountdown(0.125f);
    EXPECT_TRUE(s.isActiveTime);
    s.UpdateCountdown(0.125f);
    EXPECT_FALSE(s.isActiveTime);
    EXPECT_EQ(s.countTimeActiveSkill, 0.0f);
}

TEST(SkillRecordsTest, AChoiceDrawsAmongTheUsableSkillsOfTheKind) {
    // A fixed seed makes the 64 draws repeat from run to run.
    Random::InitState(7);
    InfoSkillUnit usable;
    usable.typeSkill = 1;
    AllSkillInfoSkillUnitData set(std::vector<InfoSkillUnit>{usable, usable, usable});
    set.arrInfoSkillUnitData[1].canActive = false;
    set.listPassAttack = std::make_unique<std::vector<int>>(std::vector<int>{0, 1, 2});
    BaseUnitData unit;
    std::set<int> drawn;
    // With two usable candidates, 64 draws are ample for both to turn up, and index 1 must stay
    // out because its canActive is off.
    for (int i = 0; i < 64; i++) drawn.insert(set.GetSkillIndex(unit, 1));
    EXPECT_EQ(drawn, (std::set<int>{0, 2}));
    // All three skills are of kind 1, so asking for another kind gives -1 rather than an index.
    EXPECT_EQ(set.GetSkillIndex(unit, 2), -1);
    EXPECT_EQ(set.GetSkillIndex(unit, 9), -1);
}

TEST(SkillRecordsTest, AnActivationValueIsWrittenIntoTheFirstConditionOfItsKind) {
    InfoSkillUnit def;
    ListConditionAction list;
    list.dkActions = std::make_shared<std::vector<ConditionAction>>(2);
    (*list.dkActions)[0].typeDk = 36;
    (*list.dkActions)[1].typeDk = 3;
    def.listDkActive = {list};
    InfoSkillUnitData s(def);
    AllSkillInfoSkillUnitData set;
    // The kind decides the field: 36 writes indexMax, where 4.7 is cut to 4, while 3 writes
    // indexAction. Kind 40 is not in the list, so the call returns false.
    EXPECT_TRUE(set.SetValueDkActiveSkill(s, 36, 4.7f));
    EXPECT_TRUE(set.SetValueDkActiveSkill(s, 3, 60.0f));
    EXPECT_FALSE(set.SetValueDkActiveSkill(s, 40, 1.0f));
    EXPECT_EQ((*s.basedata.listDkActive[0].dkActions)[0].indexMax, 4);
    EXPECT_EQ((*s.basedata.listDkActive[0].dkActions)[1].indexAction, 60);
}

}  // namespace
}  // namespace harrow
