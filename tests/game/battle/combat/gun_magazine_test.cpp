// Magazines: a shot taken in the step the magazine ran dry, and both ways of refilling after it.
#include "game/combat/helpers/other_help_unit.h"
#include "game/config/info/info_gun.h"
#include "tests/game/battle/unit_test_scene.h"

namespace harrow {
namespace {

using GunMagazineTest = UnitSceneTest;

// One shot as a firing pattern takes it: rounds out, then the empty-magazine check.
void Shoot(OtherHelpUnit& attack, int idGun, int rounds) {
    attack.AddIndexBulletIntoGun(idGun, -rounds);
    attack.CheckBulletGun(idGun);
}

TEST_F(GunMagazineTest, AFullRefillAfterAShotPastEmptyClearsTheReloadingMark) {
    struct Case {
        const char* route;
        bool byPlan;
    };
    for (Case c : {Case{"timer", false}, Case{"reload plan", true}}) {
        BaseUnit& unit = MakeUnit(100);
        OtherHelpUnit& attack = unit.Owner().AddComponent<OtherHelpUnit>();
        attack.baseUnit = &unit;
        InfoGun gun;
        gun.id = 17;
        gun.clipSize = 12;
        gun.bulletReload = 12;
        gun.indexBullet = 1;
        attack.dicInfoGun.emplace(gun.id, gun);
        unit.infoUnit.idGunUse = gun.id;
        // The last round and a second shot in the same step.
        Shoot(attack, gun.id, 1);
        Shoot(attack, gun.id, 1);
        ASSERT_TRUE(unit.infoUnit.isActiveReloadBullet) << c.route;
        if (c.byPlan) {
            attack.ReloadAddBullet(gun.id, gun.bulletReload);
        } else {
            attack.AutoReloadBulletDone(attack.ecdReload);
        }
        EXPECT_EQ(attack.dicInfoGun.at(gun.id).indexBullet, 12) << c.route;
        EXPECT_FALSE(unit.infoUnit.isActiveReloadBullet) << c.route;
    }
}

TEST_F(GunMagazineTest, APartialRefillKeepsTheReloadingMark) {
    BaseUnit& unit = MakeUnit(100);
    OtherHelpUnit& attack = unit.Owner().AddComponent<OtherHelpUnit>();
    attack.baseUnit = &unit;
    InfoGun gun;
    gun.id = 18;
    gun.clipSize = 10;
    gun.bulletReload = 3;
    attack.dicInfoGun.emplace(gun.id, gun);
    Shoot(attack, gun.id, 2);
    attack.ReloadAddBullet(gun.id, gun.bulletReload);
    EXPECT_EQ(attack.dicInfoGun.at(gun.id).indexBullet, 3);
    EXPECT_TRUE(unit.infoUnit.isActiveReloadBullet);
}

}  // namespace
}  // namespace harrow
