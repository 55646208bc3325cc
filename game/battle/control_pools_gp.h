// The one owner of every object pool of a battle: eleven containers of effect, bullet, gun, surface and skill
// templates, eight single pools (markers, floating texts, casings, debris, speech bubbles) and one pool per
// unit id. Nothing pooled is destroyed while the battle runs: every pooled object hands itself back through the
// Release overload of its type, and the next request of its template reuses the copy released last. A
// component of the battle scene, reached through the battle context. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "framework/core/custom_pool.h"
#include "framework/core/pools_container.h"
// Complete for the scene reader of the water bomb template field.
#include "game/combat/surfaces/water_boom.h"

namespace harrow {

class AnimPlay;
class AnimSpineEffectPlay;
class AnimUnitSkillBasic;
class BaseArea;
class BaseUnit;
class BulletController;
class BulletShell;
class DropItemDie;
class EffectAnimPlay;
class EffectOnUnit;
class EffectPWBuff;
class FXPartSpread;
class GunObject;
class ItemBoomSkill;
class LineDirecAtk;
class RangeAtkCB;
class ShowRangeAttack;
class SkillBoomItem;
class SpeechUnit;
class TextHelpUnit;
class TextLostHp;
class Transform;
struct InfoAttackUnit;
struct InfoItemDieData;
struct InfoUnitData;

class ControlPoolsGP : public Component {
public:
    // A template and the copies of it that already stand in the scene.
    template <class T>
    struct BuiltInPooling {
        // The data key of the template is "template".
        template <class V>
        void VisitFields(V& v) {
            v("template", prefab);
            v("builtIn", builtIn);
        }
        static constexpr bool kHarrowHasFields = true;

        Ref<T> prefab;
        std::vector<Ref<T>> builtIn;
    };
    using BuiltInPoolingObjets = BuiltInPooling<Transform>;
    using BuiltInPoolingAnimPlay = BuiltInPooling<AnimPlay>;
    using BuiltInPoolingEffectAnimPlay = BuiltInPooling<EffectAnimPlay>;
    using BuiltInPoolingBullet = BuiltInPooling<BulletController>;
    using BuiltInPoolingBaseArea = BuiltInPooling<BaseArea>;
    using BuiltInPoolingSkillBoomItem = BuiltInPooling<SkillBoomItem>;
    using BuiltInPoolingEffectOnUnit = BuiltInPooling<EffectOnUnit>;
    using BuiltInPoolingEffectPWBuff = BuiltInPooling<EffectPWBuff>;
    using BuiltInPoolingGun = BuiltInPooling<GunObject>;
    using BuiltInPoolingAnimUnitSkillBasic = BuiltInPooling<AnimUnitSkillBasic>;
    using BuiltInPoolingAnimSpineEffectPlay = BuiltInPooling<AnimSpineEffectPlay>;

    FIELDS(mBuiltInTranform, mBuiltInAnimPlay, mBuiltInEffectAnimPlay, mBuiltInBaseArea, mBuiltInSkillBoomItem,
           mBuiltInEffectOnUnit, mBuiltInEffectPWBuff, mBuiltInBulletController, mBuiltInGunObject,
           mBuiltInAnimUnitSkillBasicObject, mBuiltInAnimSpineEffectPlayObject, mTxtLostHPTemplate, mTxtHelpTemplate,
           mLineDirecAtk, mRangeAtkCB, mShowRangeAttack, mGunBasic, mGunRevolver, mGunRifle, mGunShotgun, mMuzzleBasic,
           mMuzzleRevolver, mMuzzleRefle, mBulletHit1, mBulletHit2, mBulletHit3, mBulletHit4, mBulletHit5Crit,
           mEffectExplosionBomb, mEffectSmashBoss1, mBloodTemplate, mBulletHitArmor, mHitBloodMelee, mHitBloodRange,
           mBloodCrit, mExplosion1, mPoisonExplosion, mExplosionBox, mGroundDust, mNitroSkillExplosion, mDustEffect,
           mExplosionVehicle, mBulletHitGroundMask, mEffectU37, mBulletShell, mDropItemDie, mSpeechBubble, mAreaOil,
           mAreaFire1, mSmallFire1Template, mAreaWater, mAreaIce, mAreaSmoke, mLighting, mAreaThunder, mAreaMedkit,
           mBoomSkill, mNitroSkill, mEffectPoison, mEffectBurnFire, mEffectThunder, mEffectStun, mEffectFreeze,
           mEffectRegenHp, mEffectPWUnit, mBoom14, mBox22, mChaiThuoc47, mBoomU48, mArrowRainU41, mWaterBoom,
           maxCountHitBullet)

    ControlPoolsGP();
    ~ControlPoolsGP() override;

    // ---- building the pools ----
    // The eleven containers and the eight single pools.
    void SetFirstInfo();
    // One unit pool per id, in the map's insertion order (unit id, count in the stage).
    void SetupPools(const std::vector<std::pair<int, int>>& dicCount);
    void SetupPoolElement(int id, int count);
    // Made on demand from a copy of the template; null when the template cannot be loaded.
    CustomPool<BaseUnit>* GetObjectPool(int id);
    // Null, logged, when the id has no pool.
    BaseUnit* SpawmUnit(int id);
    BaseUnit& PoolSpawmUnit(CustomPool<BaseUnit>& objectPoolUnit);

    // ---- releases: each pooled object calls the overload of its own type ----
    void Release(TextHelpUnit& pObj);
    void Release(TextLostHp& pObj);
    void Release(LineDirecAtk& pObj);
    void Release(RangeAtkCB& pObj);
    void Release(ShowRangeAttack& pObj);
    void Release(BulletShell& pObj);
    void Release(DropItemDie& pObj);
    void Release(AnimPlay& pObj);
    void Release(EffectAnimPlay& pObj);
    void Release(BulletController& pObj);
    void Release(GunObject& pObj);
    void Release(Transform& pObj);
    void Release(BaseArea& pObj);
    void Release(SpeechUnit& pObj);
    void Release(SkillBoomItem& pObj);
    void Release(EffectOnUnit& pObj);
    void Release(EffectPWBuff& pObj);
    void Release(AnimUnitSkillBasic& pObj);
    void Release(AnimSpineEffectPlay& pObj);
    void Release(BaseUnit& pObj);
    // No pool is built for these two; see the battle documentation.
    void Release(ItemBoomSkill& pObj);
    void Release(FXPartSpread& pObj);
    void Release(WaterBoom& pObj);

    // ---- markers, texts, guns and effects ----
    void ShowTxtLostHP(int hp, Vector3 pos, bool isRight, bool isCrit, int raceAttack);
    void ShowTxtHelp(bool isRight, Vector3 pos);
    LineDirecAtk& ShowLineDirecAtk(Vector3 pos, Vector2 pDirectionAtk, Transform& parent, bool isRight);
    RangeAtkCB& ShowRangeAtkCB(Vector3 pos, Vector2 pDirectionAtk, Transform& parent, bool isRight);
    // Takes down every attack mark that unit shows: its blow will not come.
    void HideTelegraphsOf(const BaseUnit& owner);
    // Takes down every attack mark on the field, when the fight stops.
    void HideAllTelegraphs();
    ShowRangeAttack& ShowRangeAtk(Transform& parent, float xRange, float yRange);
    // Bullet template pId is entry pId - 1 of mBuiltInBulletController; null outside the list.
    BulletController* SpawnBullet(int pId);
    // Guns 17, 18, 19, 24; null for any other id.
    GunObject* SpawmGun(int pId);
    void ShowMuzzle(int id, Vector3 pos, float angle, bool isRight, Transform& parent);
    void ShowBulletHit(int id, bool isCrit, Vector3 pos, float angle, bool isRight);
    void ShowBlood(Vector3 pos, bool isRight);
    void ShowBulletHItArmor(Vector3 pos, bool isRight);
    void ShowHitBlood(Vector3 pos, int typeAttack, bool isRight);
    void ShowHitBloodCrit(Vector3 pos, int typeAttack, bool isRight);
    void ShowExplosionBomb(Vector3 pos, bool isRight);
    void ShowSmashBoss1(Vector3 pos, bool isRight);
    void ShowExplosion1(Vector3 pos);
    void ShowPoisonExplosion(Vector3 pos);
    void CreateSkillNitroExplosion(Vector3 pos);
    void ShowExplosionBox(Vector3 pos);
    void ShowGroundDust(Vector3 pos);
    void CreateDustEffect(Vector3 pos);
    void CreateExplosionVehicle(Vector3 pos);
    void CreateBulletHitGroundMask(Vector3 pos);
    void ActiveEffectSkillU37(Vector3 pos);
    BulletShell& spawnBulletShell(Vector3 posStart, float xGround, float yGround, bool isRight);
    // None when the record lists no piece.
    DropItemDie* spawnDropItemDie(const InfoItemDieData& infoItemDieData, Vector2 directionVang, Vector3 posStart,
                                  float xGround, float yGround, bool isRight);
    void spawnDropAllPartDie(const InfoItemDieData& infoItemDieData, Vector2 directionVang, Vector3 posStart,
                             float xGround, float yGround, bool isRight);
    // Has no effect in this game.
    void ShowSpeedBubble(const std::string& content, Transform& target, bool facingRight, float timeDestroy);
    // Always none.
    AnimUnitSkillBasic* GetAnimSkillUnit(int pIdSkillUnit);
    void ShowArrowSkillU41(Vector3 pos);
    void ActiveDropItem(int keyDicUnitDMG, const InfoUnitData& infoUnit, int typeVatTheDMG, Vector3 pos,
                        const InfoAttackUnit& infoAttack, bool isRight, int typeItem);
    void DropGold(Vector3 pos);
    void DropFood(Vector3 pos);
    void DropBonus(Vector3 pos);

    // ---- surfaces, bombs and status effects ----
    void CreateSurface(int idSurface, Vector3 pos, bool isNow, int level, int id, float timeHideAdd, int indexImg,
                       float countTimeBeforeAreaSave, float countTimeSwichAreaSave, BaseArea* firstSwichArea);
    void CreateAreaOil(Vector3 pos, bool isNow, int level, int id, float timeHideAdd);
    void CreateAreaFire1(Vector3 pos, bool isNow, int level, int id, float timeHideAdd, BaseArea* firstSwitchArea);
    void ShowSmallFire1(Vector3 pos, int level);
    void CreateAreaWater(Vector3 pos, bool isNow, int level, int id, float timeHideAdd, int indexImg,
                         float countTimeBeforeAreaSave);
    void CreateAreaIce(Vector3 pos, bool isNow, int level, int id, float timeHideAdd, int indexImg);
    void CreateAreaSmoke(Vector3 pos, bool isNow, int level, int id, float timeHideAdd);
    void CreateLighting(Vector3 pos, bool isNow, int level, int id, float timeHideAdd);
    void CreateAreaThunder(Vector3 pos, bool isNow, int level, int id, float timeHideAdd, int indexImg,
                           float countTimeBeforeAreaSave, float countTimeSwichAreaSave);
    void CreateAreaMedkit(Vector3 pos, bool isNow, int level, int id, float timeHideAdd);
    void CreateSkillBoom(Vector3 pos);
    void CreateSkillNitro(Vector3 pos);
    void ShowPartSpread(Vector3 pos, bool isRight);
    void CreateSkillBoomWater(Vector3 pos);
    using EffectDone = std::function<void(int)>;
    using EffectEvent = std::function<void(int, int)>;
    EffectOnUnit& ActiveEffectPoison(Transform& parent, Vector3 localPos, float time, EffectDone cbDone,
                                     EffectEvent actionEventEffect);
    EffectOnUnit& ActiveEffectBurnFire(Transform& parent, Vector3 localPos, float time, EffectDone cbDone,
                                       EffectEvent actionEventEffect);
    EffectOnUnit& ActiveEffectThunder(Transform& parent, Vector3 localPos, float time, EffectDone cbDone,
                                      EffectEvent actionEventEffect);
    EffectOnUnit& ActiveEffectStun(Transform& parent, Vector3 localPos, float time, EffectDone cbDone,
                                   EffectEvent actionEventEffect);
    EffectOnUnit& ActiveEffectFreeze(Transform& parent, Vector3 localPos, float time, EffectDone cbDone,
                                     EffectEvent actionEventEffect);
    EffectOnUnit& ActiveEffectRegenHP(Transform& parent, Vector3 localPos, float time, EffectDone cbDone,
                                      EffectEvent actionEventEffect);
    EffectPWBuff& ActiveEffectPWUnit(Transform& parent);

    // ---- fields, in declaration order ----
    std::unique_ptr<PoolsContainer<Transform>> mTransformPools;
    std::vector<BuiltInPoolingObjets> mBuiltInTranform;
    std::unique_ptr<PoolsContainer<AnimPlay>> mAnimPlayPools;
    std::vector<BuiltInPoolingAnimPlay> mBuiltInAnimPlay;
    std::unique_ptr<PoolsContainer<EffectAnimPlay>> mEffectAnimPlayPools;
    std::vector<BuiltInPoolingEffectAnimPlay> mBuiltInEffectAnimPlay;
    std::unique_ptr<PoolsContainer<BaseArea>> mBaseAreaPools;
    std::vector<BuiltInPoolingBaseArea> mBuiltInBaseArea;
    std::unique_ptr<PoolsContainer<SkillBoomItem>> mSkillBoomItemPools;
    std::vector<BuiltInPoolingSkillBoomItem> mBuiltInSkillBoomItem;
    std::unique_ptr<PoolsContainer<EffectOnUnit>> mEffectOnUnitPools;
    std::vector<BuiltInPoolingEffectOnUnit> mBuiltInEffectOnUnit;
    std::unique_ptr<PoolsContainer<EffectPWBuff>> mEffectPWBuffPools;
    std::vector<BuiltInPoolingEffectPWBuff> mBuiltInEffectPWBuff;
    std::unique_ptr<PoolsContainer<BulletController>> mBulletControllerPools;
    // Also the bullet table: entry n - 1 is bullet template n.
    std::vector<BuiltInPoolingBullet> mBuiltInBulletController;
    std::unique_ptr<PoolsContainer<GunObject>> mGunObjectPools;
    std::vector<BuiltInPoolingGun> mBuiltInGunObject;
    std::unique_ptr<PoolsContainer<AnimUnitSkillBasic>> mAnimUnitSkillBasicObjectPools;
    std::vector<BuiltInPoolingAnimUnitSkillBasic> mBuiltInAnimUnitSkillBasicObject;
    std::unique_ptr<PoolsContainer<AnimSpineEffectPlay>> mAnimSpineEffectPlayPools;
    std::vector<BuiltInPoolingAnimSpineEffectPlay> mBuiltInAnimSpineEffectPlayObject;
    // Unit pools by unit id.
    std::map<int, std::unique_ptr<CustomPool<BaseUnit>>> dicUnitPools;
    // Templates, set on the scene object.
    Ref<TextLostHp> mTxtLostHPTemplate;
    Ref<TextHelpUnit> mTxtHelpTemplate;
    Ref<LineDirecAtk> mLineDirecAtk;
    Ref<RangeAtkCB> mRangeAtkCB;
    Ref<ShowRangeAttack> mShowRangeAttack;
    Ref<GunObject> mGunBasic, mGunRevolver, mGunRifle, mGunShotgun;
    Ref<EffectAnimPlay> mMuzzleBasic, mMuzzleRevolver, mMuzzleRefle;
    Ref<EffectAnimPlay> mBulletHit1, mBulletHit2, mBulletHit3, mBulletHit4, mBulletHit5Crit;
    Ref<EffectAnimPlay> mEffectExplosionBomb, mEffectSmashBoss1;
    Ref<AnimPlay> mBloodTemplate;
    Ref<Transform> mBulletHitArmor, mHitBloodMelee, mHitBloodRange, mBloodCrit, mExplosion1, mPoisonExplosion;
    Ref<Transform> mExplosionBox, mGroundDust, mNitroSkillExplosion, mDustEffect, mExplosionVehicle;
    Ref<Transform> mBulletHitGroundMask, mEffectU37;
    Ref<BulletShell> mBulletShell;
    Ref<DropItemDie> mDropItemDie;
    Ref<SpeechUnit> mSpeechBubble;
    Ref<BaseArea> mAreaOil, mAreaFire1, mSmallFire1Template, mAreaWater, mAreaIce, mAreaSmoke, mLighting;
    Ref<BaseArea> mAreaThunder, mAreaMedkit;
    Ref<SkillBoomItem> mBoomSkill, mNitroSkill;
    Ref<EffectOnUnit> mEffectPoison, mEffectBurnFire, mEffectThunder, mEffectStun, mEffectFreeze, mEffectRegenHp;
    Ref<EffectPWBuff> mEffectPWUnit;
    // One template per thrown skill item kind; nothing in the battle takes from them.
    Ref<ItemBoomSkill> mBoom14, mBox22, mChaiThuoc47, mBoomU48, mArrowRainU41;
    // Water bombs, pooled from the first drop on.
    Ref<WaterBoom> mWaterBoom;
    std::unique_ptr<CustomPool<WaterBoom>> poolWaterBoom;
    std::unique_ptr<CustomPool<RangeAtkCB>> mRangeAtkCBPool;
    std::unique_ptr<CustomPool<LineDirecAtk>> mLineDirecAtkPool;
    std::unique_ptr<CustomPool<TextHelpUnit>> txtHelpPool;
    std::unique_ptr<CustomPool<TextLostHp>> txtLostHPPool;
    std::unique_ptr<CustomPool<SpeechUnit>> objectPoolSpeechBubble;
    std::unique_ptr<CustomPool<ShowRangeAttack>> poolShowRangeAttack;
    std::unique_ptr<CustomPool<BulletShell>> poolBulletShell;
    std::unique_ptr<CustomPool<DropItemDie>> poolDropItemDie;
    // Position in the bullet-hit effect cycle, and its length.
    int countHitBullet = 0;
    int maxCountHitBullet = 3;
};

}  // namespace harrow
