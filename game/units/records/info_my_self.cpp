/*
 * Keeps an object's body record and box collider the same size, and counts the attackers aiming at
 * it. The size measured from the collider at creation is the base for every later SetInfo and
 * SetScaleSize, so OnCreate has to run before them. Melee and ranged attackers are tracked apart,
 * each with a key list and a count that change together.
 */
#include "game/units/records/info_my_self.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/units/motion/manager_collision.h"

namespace harrow {

namespace {

bool Listed(const std::vector<int>& list, int key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

void InfoMySelf::OnCreate() {
    quanLyVaCham = GetComponent<ManagerCollision>();
    boxColl = GetComponent<BoxCollider>();
    // Without a collider the designed size keeps its zeros, and SetInfo then gives a body of no
    // width or height.
    if (BoxCollider* box = boxColl.TryGet()) {
        widthBase = box->Size().x;
        heightBase = box->Size().y;
        offsetBase = box->Offset();
    }
}

namespace {

// A grown box keeps its bottom edge where the designed one had it; a box drawn from the feet up keeps its
// designed offset too, or it would hang half below the unit.
void FitCollider(BoxCollider* box, const InfoVatTheData& data, float heightBase, Vector2 offsetBase) {
    if (!box) return;
    box->SetSize(Vector2{data.width, data.height});
    // Half the growth goes into the offset. With a designed height of 2 at offset 1, growing to 3
    // gives offset 1.5, and the bottom stays at 0.
    box->SetOffset(Vector2{offsetBase.x, offsetBase.y + (data.height - heightBase) * 0.5f});
}

}  // namespace

void InfoMySelf::SetInfo(int keyDicMain, int typeVatThe, int idGroup, bool isBaseNormal, int typeHit, float zObject) {
    basedata.SetInfo(keyDicMain, typeVatThe, idGroup, isBaseNormal, typeHit, widthBase, heightBase, zObject);
    FitCollider(boxColl.TryGet(), basedata, heightBase, offsetBase);
}

void InfoMySelf::SetScaleSize(float rateScale) {
    basedata.SetChangeSize(widthBase * rateScale, heightBase * rateScale, basedata.zObject * rateScale);
    FitCollider(boxColl.TryGet(), basedata, heightBase, offsetBase);
}

void InfoMySelf::AddDmgIntoVT(const DamageIntoUnit& infoDamage) {
    // With no queue on the object the damage is dropped silently.
    if (ManagerCollision* queue = quanLyVaCham.TryGet()) queue->AddDmgIntoMe(infoDamage);
}

bool InfoMySelf::CheckMaxMeleeLook(int baseUnitKey) const {
    // Checked before the limit, so an attacker already counted is not turned away by its own
    // place. A limit of 0 refuses every newcomer.
    if (Listed(baseUnitsMeleeLook, baseUnitKey)) return false;
    return maxMeleeLook >= 0 && indexMeleeLook >= maxMeleeLook;
}

bool InfoMySelf::CheckMaxRangeLook(int baseUnitKey) const {
    if (Listed(baseUnitsRangeLook, baseUnitKey)) return false;
    return maxRangeLook >= 0 && indexRangeLook >= maxRangeLook;
}

void InfoMySelf::AddIndexLook(bool isMelee, int baseUnitKey) {
    auto& list = isMelee ? baseUnitsMeleeLook : baseUnitsRangeLook;
    if (Listed(list, baseUnitKey)) return;
    list.push_back(baseUnitKey);
    (isMelee ? indexMeleeLook : indexRangeLook) += 1;
}

void InfoMySelf::RemoveIndexLook(bool isMelee, int baseUnitKey) {
    auto& list = isMelee ? baseUnitsMeleeLook : baseUnitsRangeLook;
    auto it = std::find(list.begin(), list.end(), baseUnitKey);
    // An unlisted key leaves the count alone, so a repeated removal cannot push it below the
    // list's size.
    if (it == list.end()) return;
    list.erase(it);
    (isMelee ? indexMeleeLook : indexRangeLook) -= 1;
}

}  // namespace harrow
