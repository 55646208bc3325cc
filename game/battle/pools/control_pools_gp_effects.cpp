// The effect spawner: floating texts, bullets and guns, muzzle flashes and hits, blood, explosions and dust.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/battle/control_pools_gp.h"
#include "game/battle/pools/pooled_effects.h"
#include "game/combat/guns/line_direc_atk.h"
#include "game/config/config.h"
#include "game/presentation/debris/info_item_die.h"
#include "game/units/base_unit.h"

namespace harrow {
namespace {

// atan2 answers in radians while RotateZ takes degrees; the factor is 180 divided by pi.
constexpr float kRadiansToDegrees = 57.29578f;

// The facing is the sign of the x scale: negative for right, positive for left. Taking the
// absolute value first makes the result independent of the facing a reused copy had before: an x
// of -1.5 becomes 1.5 for left and stays -1.5 for right.
void Mirror(Transform& t, bool isRight) {
    Vector3 s = t.LocalScale();
    float x = std::fabs(s.x);
    t.SetLocalScale({isRight ? -x : x, s.y, s.z});
}

// Replaces the whole rotation, so a turn about x or y is dropped too.
void RotateZ(Transform& t, float degrees) {
    t.SetRotation(Quaternion::Euler({0.0f, 0.0f, degrees}));
}

// Answers null when the container or the template is not set, and the callers then skip the
// effect. Methods that return a reference cannot do that and go through Required instead.
template <class T>
T* Take(PoolsContainer<T>* container, const Ref<T>& prefab, Vector3 position) {
    if (!container || !prefab) return nullptr;
    return &container->Spawn(*prefab, position);
}

// Hiding a mark sends it back to its pool, so the walk goes over a copy of the list; no owner means every mark.
template <class Mark>
void HideMarks(const std::unique_ptr<CustomPool<Mark>>& pool, const BaseUnit* owner) {
    if (!pool) return;
    const std::vector<Ref<Mark>> shown = pool->ActiveList();
    for (const Ref<Mark>& mark : shown) {
        // A mark with an empty owner matches no given unit, so only the call without an owner
        // hides it.
        if (mark && (!owner || mark->owner.TryGet() == owner)) mark->Hide(-1);
    }
}

// Markers are handed back to their caller, so a missing template cannot answer none: it is an error of the scene.
template <class T>
CustomPool<T>& Required(const std::unique_ptr<CustomPool<T>>& pool, const char* what) {
    if (!pool) throw std::runtime_error(std::string("ControlPoolsGP: no template set for ") + what);
    return *pool;
}

// Clears the rotation so that a copy does not show a turn left from earlier use. The scale is left
// alone; callers that need a facing apply Mirror to the result.
Transform* TakePlain(ControlPoolsGP& pools, const Ref<Transform>& prefab, Vector3 position) {
    Transform* t = Take(pools.mTransformPools.get(), prefab, position);
    if (t) t->SetRotation(Quaternion::Identity());
    return t;
}

}  // namespace

void ControlPoolsGP::ShowTxtLostHP(int hp, Vector3 pos, bool isRight, bool isCrit, int raceAttack) {
    if (!txtLostHPPool) return;
    TextLostHp& text = txtLostHPPool->Spawn(pos, true);
    text.GetTransform().SetRotation(Quaternion::Identity());
    text.SetInfo(hp, isRight, isCrit, raceAttack);
    text.StartMove();
}

BulletController* ControlPoolsGP::SpawnBullet(int pId) {
    // Ids count from 1: with five entries, 1 reads index 0, 5 reads index 4, and 0 or 6 answers
    // null. The range test has to precede the cast, since 0 - 1 as size_t would be a huge index.
    if (pId < 1 || pId > static_cast<int>(mBuiltInBulletController.size()) || !mBulletControllerPools) return nullptr;
    // The bullet appears at the origin, so the caller has to place it.
    return Take(mBulletControllerPools.get(), mBuiltInBulletController[static_cast<size_t>(pId - 1)].prefab, {});
}

// Only these four ids have a gun template; any other id answers null.
// GPAssetsCollection::GetIconGun singles out the same four, so a new gun id concerns both places.
GunObject* ControlPoolsGP::SpawmGun(int pId) {
    const Ref<GunObject>* prefab = pId == 17   ? &mGunBasic
                                   : pId == 18 ? &mGunRevolver
                                   : pId == 19 ? &mGunRifle
                                   : pId == 24 ? &mGunShotgun
                                               : nullptr;
    return prefab ? Take(mGunObjectPools.get(), *prefab, {}) : nullptr;
}

void ControlPoolsGP::ShowMuzzle(int id, Vector3 pos, float angle, bool isRight, Transform& parent) {
    // Unlike SpawmGun, an id without a flash of its own falls back to the basic one, so 17 and 24
    // share it.
    const Ref<EffectAnimPlay>& prefab = id == 19 ? mMuzzleRefle : id == 18 ? mMuzzleRevolver : mMuzzleBasic;
    EffectAnimPlay* effect = Take(mEffectAnimPlayPools.get(), prefab, {pos.x, pos.y, pos.z - 0.05f});
    if (!effect) return;
    Transform& t = effect->GetTransform();
    // Parenting comes before Mirror because Mirror reads and writes the local scale, which is
    // relative to the parent.
    t.SetParent(&parent, true);
    Mirror(t, isRight);
    // Both facings take angle - 180: the flash art points the other way.
    RotateZ(t, angle - 180.0f);
}

// A crit outranks the id, so a critical hit with id 19 still shows the crit effect. Only hits that
// are neither step the counter, which is shared by all shots through this spawner.
void ControlPoolsGP::ShowBulletHit(int id, bool isCrit, Vector3 pos, float angle, bool isRight) {
    const Ref<EffectAnimPlay>* prefab = &mBulletHit1;
    if (isCrit) {
        prefab = &mBulletHit5Crit;
    } else if (id == 19) {
        prefab = &mBulletHit4;
    } else {
        // With maxCountHitBullet at 3 and the counter at 0, three hits step it to 1, 2 and 0 and
        // show mBulletHit2, mBulletHit3 and mBulletHit1.
        countHitBullet += 1;
        if (countHitBullet >= maxCountHitBullet) countHitBullet = 0;
        prefab = countHitBullet == 1 ? &mBulletHit2 : countHitBullet == 2 ? &mBulletHit3 : &mBulletHit1;
    }
    EffectAnimPlay* effect = Take(mEffectAnimPlayPools.get(), *prefab, {pos.x, pos.y, pos.z - 0.05f});
    if (!effect) return;
    Mirror(effect->GetTransform(), isRight);
    // Only a hit facing right is turned by 180, unlike the muzzle flash: an angle of 30 becomes
    // -150 facing right and stays 30 facing left.
    RotateZ(effect->GetTransform(), angle - (isRight ? 180.0f : 0.0f));
}

void ControlPoolsGP::ShowBlood(Vector3 pos, bool isRight) {
    if (!Config::isOnBlood) {
        ShowBulletHItArmor(pos, false);
        return;
    }
    // Drawn before the template lookup, so the number of random draws does not depend on whether
    // the template is set.
    float dx = isRight ? Random::Range(0.3f, 0.5f) : Random::Range(-0.5f, -0.3f);
    float dy = Random::Range(0.1f, 0.5f);
    AnimPlay* blood = Take(mAnimPlayPools.get(), mBloodTemplate, {pos.x + dx, pos.y + dy, pos.z - 0.01f});
    if (!blood) return;
    blood->GetTransform().SetRotation(Quaternion::Identity());
    Mirror(blood->GetTransform(), isRight);
}

void ControlPoolsGP::ShowBulletHItArmor(Vector3 pos, bool /*isRight*/) {
    float dx = Random::Range(-0.1f, 0.1f);
    float dy = Random::Range(0.4f, 0.8f);
    TakePlain(*this, mBulletHitArmor, {pos.x + dx, pos.y + dy, pos.z - 0.02f});
}

// The blood setting is tested before the attack type. With blood off, every type shows the armor
// hit; with blood on, types other than 1, 2 and 4 show nothing and draw no random numbers.
void ControlPoolsGP::ShowHitBlood(Vector3 pos, int typeAttack, bool isRight) {
    if (!Config::isOnBlood) {
        ShowBulletHItArmor(pos, false);
        return;
    }
    const Ref<Transform>* prefab = typeAttack == 1 || typeAttack == 4 ? &mHitBloodMelee
                                   : typeAttack == 2                  ? &mHitBloodRange
                                                                      : nullptr;
    if (!prefab) return;
    float dx = Random::Range(-0.2f, 0.2f);
    float dy = Random::Range(0.2f, 0.6f);
    if (Transform* t = TakePlain(*this, *prefab, {pos.x + dx, pos.y + dy, pos.z - 0.05f})) Mirror(*t, isRight);
}

void ControlPoolsGP::ShowHitBloodCrit(Vector3 pos, int /*typeAttack*/, bool isRight) {
    if (!Config::isOnBlood) {
        ShowBulletHItArmor(pos, false);
        return;
    }
    // The crit splash is shifted along x only, toward the facing side; its height stays that of
    // the given point.
    float dx = isRight ? Random::Range(0.2f, 0.7f) : Random::Range(-0.7f, -0.2f);
    if (Transform* t = TakePlain(*this, mBloodCrit, {pos.x + dx, pos.y, pos.z - 0.05f})) Mirror(*t, isRight);
}

void ControlPoolsGP::ShowExplosionBomb(Vector3 pos, bool isRight) {
    EffectAnimPlay* effect = Take(mEffectAnimPlayPools.get(), mEffectExplosionBomb, {pos.x, pos.y, pos.z - 0.05f});
    if (effect) Mirror(effect->GetTransform(), isRight);
}

void ControlPoolsGP::ShowSmashBoss1(Vector3 pos, bool isRight) {
    EffectAnimPlay* effect = Take(mEffectAnimPlayPools.get(), mEffectSmashBoss1, {pos.x, pos.y, pos.z - 0.05f});
    if (effect) Mirror(effect->GetTransform(), isRight);
}

// The blast shows above the point; a level-1 small fire burns on at the point itself.
void ControlPoolsGP::ShowExplosion1(Vector3 pos) {
    TakePlain(*this, mExplosion1, {pos.x, pos.y + 1.1f, pos.z - 0.05f});
    ShowSmallFire1(pos, 1);
}
void ControlPoolsGP::ShowPoisonExplosion(Vector3 pos) {
    TakePlain(*this, mPoisonExplosion, {pos.x, pos.y + 1.1f, pos.z - 0.05f});
}
void ControlPoolsGP::CreateSkillNitroExplosion(Vector3 pos) {
    TakePlain(*this, mNitroSkillExplosion, {pos.x, pos.y + 1.0f, pos.z - 0.05f});
}
void ControlPoolsGP::ShowExplosionBox(Vector3 pos) {
    TakePlain(*this, mExplosionBox, {pos.x, pos.y, pos.z - 0.02f});
}
void ControlPoolsGP::ShowGroundDust(Vector3 pos) {
    TakePlain(*this, mGroundDust, {pos.x, pos.y, pos.z - 0.02f});
}
void ControlPoolsGP::CreateDustEffect(Vector3 pos) {
    TakePlain(*this, mDustEffect, {pos.x, pos.y, pos.z - 0.05f});
}
// The depth of a vehicle explosion comes from y, not from z.
void ControlPoolsGP::CreateExplosionVehicle(Vector3 pos) {
    TakePlain(*this, mExplosionVehicle, {pos.x, pos.y, pos.y - 0.05f});
}
// Depth comes from y plus a large offset: at y 2 the mask lies at 702, far behind a vehicle
// explosion at the same y, which lies at 1.95.
void ControlPoolsGP::CreateBulletHitGroundMask(Vector3 pos) {
    TakePlain(*this, mBulletHitGroundMask, {pos.x, pos.y, pos.y + 700.0f});
}
void ControlPoolsGP::ActiveEffectSkillU37(Vector3 pos) {
    if (mTransformPools && mEffectU37) mTransformPools->Spawn(*mEffectU37, {pos.x + 2.0f, pos.y, pos.y + 0.05f});
}

// The mark lies at depth z + 200. No owner is set here, and HideTelegraphsOf matches by owner, so
// a mark that is never given one goes only with HideAllTelegraphs.
LineDirecAtk& ControlPoolsGP::ShowLineDirecAtk(Vector3 pos, Vector2 pDirectionAtk, Transform& parent, bool isRight) {
    LineDirecAtk& line =
        Required(mLineDirecAtkPool, "mLineDirecAtk").Spawn({pos.x, pos.y, (pos.z + 700.0f) - 500.0f}, true);
    Transform& t = line.GetTransform();
    t.SetParent(&parent, true);
    // Direction (0, 1) gives 90 degrees facing left and -90 facing right. The length of the vector
    // has no influence.
    RotateZ(t, std::atan2(pDirectionAtk.y, pDirectionAtk.x) * kRadiansToDegrees - (isRight ? 180.0f : 0.0f));
    // Set after the parenting, so it overwrites whatever local scale the change of parent left.
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    return line;
}

RangeAtkCB& ControlPoolsGP::ShowRangeAtkCB(Vector3 pos, Vector2 /*pDirectionAtk*/, Transform& parent,
                                           bool /*isRight*/) {
    RangeAtkCB& box = Required(mRangeAtkCBPool, "mRangeAtkCB").Spawn({pos.x, pos.y, (pos.z + 700.0f) - 500.0f}, true);
    box.GetTransform().SetParent(&parent, true);
    box.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    return box;
}

// Each kind of telegraph has to be listed both here and in HideAllTelegraphs, or its marks would
// stay when the others go.
void ControlPoolsGP::HideTelegraphsOf(const BaseUnit& owner) {
    HideMarks(mRangeAtkCBPool, &owner);
    HideMarks(mLineDirecAtkPool, &owner);
}

void ControlPoolsGP::HideAllTelegraphs() {
    HideMarks(mRangeAtkCBPool, nullptr);
    HideMarks(mLineDirecAtkPool, nullptr);
}

EffectPWBuff& ControlPoolsGP::ActiveEffectPWUnit(Transform& parent) {
    EffectPWBuff& icon = mEffectPWBuffPools->Spawn(*mEffectPWUnit, Vector3{});
    icon.GetTransform().SetRotation(Quaternion::Identity());
    icon.GetTransform().SetParent(&parent, true);
    return icon;
}

// The casing flies to the side opposite its facing. Draws in this order: distance, arc, depth jitter, spin.
BulletShell& ControlPoolsGP::spawnBulletShell(Vector3 posStart, float xGround, float yGround, bool isRight) {
    // The draws go into locals because C++ does not fix the order in which call arguments are
    // evaluated; inside the SetInfo call their order would be open.
    float r = Random::Range(0.1f, 1.0f);
    float h = Random::Range(0.2f, 0.4f);
    float dy = Random::Range(-0.4f, 0.4f);
    int spin = Random::Range(40, 360);
    BulletShell& shell = Required(poolBulletShell, "mBulletShell").Spawn(Vector3{}, false);
    // With xGround 5 and a distance of 0.4 the casing lands at x 4.6 facing right and 5.4 facing
    // left. The spin changes sign with the side.
    shell.SetInfo(posStart, isRight ? xGround - r : xGround + r, yGround + dy, h, 0.6f, isRight,
                  static_cast<float>(isRight ? spin : -spin), xGround, yGround);
    return shell;
}

// A scene without the shout's template shows no shout.
void ControlPoolsGP::ShowTxtHelp(bool isRight, Vector3 pos) {
    if (!txtHelpPool) return;
    TextHelpUnit& shout = txtHelpPool->Spawn({pos.x, pos.y + 1.5f, pos.z - 0.05f}, true);
    shout.GetTransform().SetRotation(Quaternion::Identity());
    shout.SetInfo(isRight);
    shout.StartMove();
}

// One random piece, thrown along the knock-back direction. Draws in this order: x reach, arc, y reach, spin,
// piece. A record without pieces throws nothing: a copy taken but never thrown would stand there for good.
DropItemDie* ControlPoolsGP::spawnDropItemDie(const InfoItemDieData& infoItemDieData, Vector2 directionVang,
                                              Vector3 posStart, float xGround, float yGround, bool isRight) {
    float rx = Random::Range(0.5f, 1.3f);
    float h = Random::Range(0.1f, 0.4f);
    float ry = Random::Range(0.5f, 1.3f);
    int spin = Random::Range(60, 720);
    int count = static_cast<int>(infoItemDieData.arrInfoItem.size());
    int k = Random::Range(0, count);
    // An empty record has a count of 0 and stops here, before the pool or the list is touched. Its
    // five draws are already spent, as they are for a full record.
    if (k >= count) return nullptr;
    DropItemDie& piece = Required(poolDropItemDie, "mDropItemDie").Spawn(posStart, true);
    const InfoDieItem& item = infoItemDieData.arrInfoItem[static_cast<size_t>(k)];
    // With direction (-1, 0), an x reach of 0.8 and xGround 4, the piece lands at x 3.2 and y
    // stays at yGround. The direction is not normalized here, so a longer vector throws further.
    piece.SetInfo(item.icon, item.hasShadow, posStart, xGround + rx * directionVang.x, yGround + ry * directionVang.y,
                  h, 0.6f, isRight, static_cast<float>(isRight ? spin : -spin), xGround, yGround);
    return &piece;
}

// Every piece, each to its own random point around the ground point. The x offset's upper bound is the arc
// height just drawn. The direction and facing are not used.
void ControlPoolsGP::spawnDropAllPartDie(const InfoItemDieData& infoItemDieData, Vector2, Vector3 posStart,
                                         float xGround, float yGround, bool) {
    // Each piece takes its own six draws. The pool is asked for inside the loop, so an empty
    // record needs no template.
    for (const InfoDieItem& item : infoItemDieData.arrInfoItem) {
        float h = Random::Range(0.6f, 1.5f);
        float dx = Random::Range(-2.5f, h);
        float dy = Random::Range(-2.5f, 2.5f);
        float t = Random::Range(0.3f, 1.0f);
        // The drawn side stands in for the unused facing: 1 counts as right and gives a positive
        // spin.
        int side = Random::Range(0, 2);
        int spin = Random::Range(60, 720);
        DropItemDie& piece = Required(poolDropItemDie, "mDropItemDie").Spawn(posStart, true);
        piece.SetInfo(item.icon, item.hasShadow, posStart, xGround + dx, yGround + dy, h, t, side == 1,
                      static_cast<float>(side == 1 ? spin : -spin), xGround, yGround);
    }
}

// Hooks without effect in this game: their callers rely only on the call returning.
void ControlPoolsGP::DropGold(Vector3) {}
void ControlPoolsGP::DropFood(Vector3) {}
void ControlPoolsGP::DropBonus(Vector3) {}
void ControlPoolsGP::ShowArrowSkillU41(Vector3) {}
void ControlPoolsGP::ActiveDropItem(int, const InfoUnitData&, int, Vector3, const InfoAttackUnit&, bool, int) {}
void ControlPoolsGP::ShowSpeedBubble(const std::string&, Transform&, bool, float) {}
// Answers null for each id, so callers have to check the result.
AnimUnitSkillBasic* ControlPoolsGP::GetAnimSkillUnit(int) {
    return nullptr;
}

}  // namespace harrow
