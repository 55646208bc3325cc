// Hit resolution: the acceptance table, and (with the unit's hit box) the order and the immunities. An accepted
// packet records its attack type on the receiver before the damage formula runs and an immune receiver stops
// there, which shows acceptance and order without depending on the formula's numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/animation/particle_emitter.h"
#include "engine/animation/skeleton/skeleton_renderer.h"
#include "engine/animation/sprite_animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/device/renderer.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/combat/hits/check_be_hit_system.h"
#include "game/config/type_manager.h"
#include "game/units/records/base_unit_data.h"
#include "game/units/records/info_my_self.h"
#include "game/units/records/info_unit_data.h"
#include "game/units/records/unit_hp_data.h"
#include "tests/engine/scene/scene_fixture.h"

namespace harrow {
namespace {

using TM = TypeManager;

TEST(HitResolutionTest, EachReceiverKindAcceptsOnlyTheHitTypesOfItsRow) {
    struct Row {
        int typeVatThe;
        int idGroup;
        std::vector<int> accepted;
    };
    std::vector<Row> rows = {
        {TM::VATTHE_UNIT, 1, {1, 3, 4, 5, 6}},      {TM::VATTHE_UNIT, 2, {2, 3, 4, 5, 6}},
        {TM::VATTHE_UNIT, 3, {1, 2, 4, 5, 6}},      {TM::VATTHE_BARRIER_MISSION, 1, {1, 3, 4}},
        {TM::VATTHE_BARRIER_MISSION, 2, {2, 3, 4}}, {TM::VATTHE_BARRIER_MISSION, 3, {1, 2, 4}},
        {TM::VATTHE_UNIT, TM::TAG_INDEX_SOUL, {}},  {TM::VATTHE_AREA_SURFACE, 1, {}},
    };
    for (const Row& row : rows) {
        for (int typeHit = 0; typeHit <= 7; typeHit++) {
            bool expected = std::find(row.accepted.begin(), row.accepted.end(), typeHit) != row.accepted.end();
            EXPECT_EQ(CheckBeHitSystem::IsHitAccepted(row.typeVatThe, row.idGroup, typeHit), expected)
                << "kind " << row.typeVatThe << " group " << row.idGroup << " hit " << typeHit;
        }
    }
}

// These need the unit's hit box component, which the unit package provides.
class HitResolutionWithUnitTest : public SceneTest {
protected:
    DamageIntoUnit Packet(int typeHit, int typeAttack, int race = 0) {
        InfoAttackUnit a;
        a.typeAttack = typeAttack;
        a.raceAttack = race;
        return DmgUnitHelper::GetDmgIntoUnit(1, typeHit, 1, a, {}, {});
    }
    // Resolves the queue on an immune ally unit; returns the attack type left on it.
    int Resolve(std::vector<DamageIntoUnit> queue) {
        InfoMySelf& box = CreateObject("body").AddComponent<InfoMySelf>();
        box.basedata.typeVatThe = TM::VATTHE_UNIT;
        box.basedata.idGroup = TM::TAG_INDEX_ALLY;
        data.isImmDmg = true;
        std::vector<DmgIntoUnitData> out(queue.size());
        CheckBeHitSystem().CheckVaChamAll(out, queue, box, hp, state, stats, data);
        EXPECT_TRUE(queue.empty());
        EXPECT_FALSE(hp.isChangeHp);
        for (const DmgIntoUnitData& d : out) EXPECT_EQ(d.damageNhan, 0);
        return data.typeAttackBeHitNow;
    }

    UnitHpData hp;
    TrangThaiBeHitData state;
    InfoUnitData stats;
    BaseUnitData data;
};

TEST_F(HitResolutionWithUnitTest, PacketsResolveNewestFirst) {
    // Queued A, B, C: C resolves first and A last, so A's attack type is the one left on the unit.
    EXPECT_EQ(Resolve({Packet(1, 11), Packet(1, 12), Packet(1, 13)}), 11);
}

TEST_F(HitResolutionWithUnitTest, ARefusedPacketRecordsNothing) {
    EXPECT_EQ(Resolve({Packet(2, 11)}), 0);
}

TEST_F(HitResolutionWithUnitTest, FullThunderOrFreezeResistanceStopsThePacketBeforeAnythingIsRecorded) {
    struct Case {
        int race;
        int thunderResist;
        int freezeResist;
        bool recorded;
    };
    for (Case c : {Case{TM::ATTACK_RACE_THUNDER, 100, 0, false}, Case{TM::ATTACK_RACE_THUNDER, 99, 0, true},
                   Case{TM::ATTACK_RACE_FREEZE, 0, 100, false}, Case{TM::ATTACK_RACE_FREEZE, 100, 0, true}}) {
        data = BaseUnitData{};
        stats.basedata.thunderResist = c.thunderResist;
        stats.basedata.freezeResist = c.freezeResist;
        EXPECT_EQ(Resolve({Packet(1, 4, c.race)}) == 4, c.recorded) << c.race << " " << c.thunderResist;
    }
}

}  // namespace
}  // namespace harrow
