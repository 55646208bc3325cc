// The identity and hit box of everything that can be hit (units, bases, ground areas): the body record, the
// box collider sized from it, and how many attackers aim at it in melee and at range. Damage reaches the object
// only through AddDmgIntoVT, which queues a copy on the ManagerCollision of the same object. Owned by the battle
// units; main thread only.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/combat/hits/damage_into_unit.h"

namespace harrow {

class BoxCollider;
class ManagerCollision;

// The body record; its halves are always recomputed with their full values.
struct InfoVatTheData {
    static InfoVatTheData defaultNew() { return InfoVatTheData{}; }

    void SetInfo(int pKeyDicMain, int pTypeVatThe, int pIdGroup, bool pIsBaseNormal, int pTypeHit, float pWidth,
                 float pHeight, float pZObject) {
        keyDicMain = pKeyDicMain;
        typeVatThe = pTypeVatThe;
        idGroup = pIdGroup;
        isBaseNormal = defauntBase = pIsBaseNormal;
        typeHit = pTypeHit;
        SetChangeSize(pWidth, pHeight, pZObject);
    }
    void SetChangeSize(float pWidth, float pHeight, float pZObject) {
        width = pWidth;
        height = pHeight;
        zObject = pZObject;
        widthHalf = width * 0.5f;
        heightHalf = height * 0.5f;
        zObjectHalf = zObject * 0.5f;
    }
    void SetBaseNormal(bool isBase) { isBaseNormal = isBase; }
    void ChangeGroup(int pIdGroup) { idGroup = pIdGroup; }

    int keyDicMain = 0;
    // TypeManager VATTHE_.
    int typeVatThe = 0;
    // The army group; friend and foe are decided by it.
    int idGroup = 0;
    bool isBaseNormal = false;
    // TypeManager HIT_: which side this object's own attacks hit.
    int typeHit = 0;
    float width = 0.0f;
    float height = 0.0f;
    float zObject = 0.0f;
    float zObjectHalf = 0.0f;
    float widthHalf = 0.0f;
    float heightHalf = 0.0f;
    // The base flag given at set-up; isBaseNormal may change later.
    bool defauntBase = false;
};

class InfoMySelf : public Component {
public:
    // Sets the body record with the designed size and resizes the collider, keeping its bottom edge.
    void SetInfo(int keyDicMain, int typeVatThe, int idGroup, bool isBaseNormal, int typeHit, float zObject);
    // Width and height from the designed size, depth from the current one (so repeated scaling compounds it).
    void SetScaleSize(float rateScale);
    void AddDmgIntoVT(const DamageIntoUnit& infoDamage);
    // True when the object is full for a new melee (ranged) attacker; a listed attacker is always accepted.
    bool CheckMaxMeleeLook(int baseUnitKey) const;
    bool CheckMaxRangeLook(int baseUnitKey) const;
    // A key is listed once; the count changes exactly when the list does.
    void AddIndexLook(bool isMelee, int baseUnitKey);
    void RemoveIndexLook(bool isMelee, int baseUnitKey);

    InfoVatTheData basedata;
    std::vector<int> baseUnitsMeleeLook;
    std::vector<int> baseUnitsRangeLook;
    // Below 0: no limit.
    int maxMeleeLook = 0;
    int maxRangeLook = 0;
    int indexMeleeLook = 0;
    int indexRangeLook = 0;
    Ref<BoxCollider> boxColl;
    // The collider's size and offset as designed.
    float widthBase = 0.0f;
    float heightBase = 0.0f;
    Vector2 offsetBase;
    Ref<ManagerCollision> quanLyVaCham;

protected:
    // Finds the queue and the collider and records the designed size and offset.
    void OnCreate() override;
};

}  // namespace harrow
