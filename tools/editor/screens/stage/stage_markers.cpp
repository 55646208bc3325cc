/*
 * Builds the map markers' child squares, labels and pictures and redraws them from the records
 * they hold. SetInfo stores the record, creates the children, places the marker and sets its tap
 * action, then ends in RefreshInfo, which can run again after the record is edited. SetInfo is
 * meant to run once per marker, because a second call would create a second set of children. A tap
 * goes the other way, to the panel, which gets the same shared record to edit. The map, the panel
 * and the picture registry are looked up at each use and may be absent.
 */
#include "tools/editor/screens/stage/stage_markers.h"

#include "engine/core/text/text.h"
#include "engine/render/device/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "tools/editor/model/stage_modes.h"
#include "tools/editor/model/stage_session.h"
#include "tools/editor/screens/create_map_assets_collection.h"
#include "tools/editor/screens/map_pieces.h"
#include "tools/editor/screens/stage/tool_create_stage_map.h"
#include "tools/editor/screens/stage/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

constexpr float kSmall = 0.3f;
// Every marker is grabbed by a 0.4 square about its point, whatever it draws around it.
constexpr float kHandleSide = 0.4f;
// With these two values a picture's top edge is at 0.08 + 0.5 = 0.58 above the marker's point.
constexpr float kIconHeight = 1.0f;
constexpr float kIconY = 0.08f;
// The spawn point type drawn with its own sizeRd area; other types get the small square.
constexpr int kRandomPoint = 2;
// The unit id whose look and name come from idSkin instead of the id.
constexpr int kBaseUnit = 1002;
// The random area is a faint red so that the background shows through it.
const Color kArea{1.0f, 0.0f, 0.0f, 0.1f};
const Color kBlue{0.2f, 0.45f, 1.0f, 1.0f};
const Color kGreen{0.2f, 0.9f, 0.3f, 1.0f};
const Color kGold{1.0f, 0.77f, 0.2f, 1.0f};

// The reference is empty when the object lacks the component, which is why the helpers below test
// it before use.
template <class T>
Ref<T> PartOf(SceneObject& object) {
    return Ref<T>(object.GetComponent<T>());
}

void SetLabel(const Ref<TextRenderer>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetArea(const Ref<SpriteRenderer>& area, Vector2 size, Color color) {
    if (!area) return;
    area->size = size;
    area->color = color;
}

// Without a map, or for a marker that has no drag handle, nothing happens.
void ResizeHandle(SceneObject& marker) {
    ToolCreateStageMap* map = ToolCreateStageMap::instance();
    ItemDrag* handle = map ? map->dragCamera.HandleOf(marker) : nullptr;
    if (handle) handle->ChangeSize(kHandleSide, kHandleSide);
}

void PlaceAt(SceneObject& marker, float x, float y, float z) {
    marker.GetTransform().SetPosition({x, y, z});
}

}  // namespace

// A null record leaves the marker without children, and RefreshInfo then returns at once.
void PosSpawnInStage::SetInfo(std::shared_ptr<InfoPosSpawn> point) {
    infoPosSpawn = std::move(point);
    if (!infoPosSpawn) return;
    Transform& t = Owner().GetTransform();
    bg = PartOf<SpriteRenderer>(MakeSquare(t, "Area", {}, {kSmall, kSmall}, kBlue));
    // The dot and the label sit at different depths from the area, so that the three do not share
    // one plane.
    bgDot = PartOf<SpriteRenderer>(MakeSquare(t, "Dot", {0, 0, -0.01f}, {0.12f, 0.12f}, kBlue));
    txtId = PartOf<TextRenderer>(MakeWorldLabel(t, "", {0.0f, 0.32f, -0.02f}));
    PlaceAt(Owner(), infoPosSpawn->pos.x, infoPosSpawn->pos.y, ToolCreateStageMap::zPosSpawn);
    // The action captures this component, so it must not run after the marker is destroyed.
    actionRightTouch = [this] { ActiveRightTouch(); };
    RefreshInfo();
}

// Redraws size, colours and label but does not move the marker; the position is applied in
// SetInfo.
void PosSpawnInStage::RefreshInfo() {
    if (!infoPosSpawn) return;
    const bool random = infoPosSpawn->type == kRandomPoint;
    // A random point with sizeRd 4 by 2 becomes a faint red 4 by 2 area with a green dot. Another
    // type is a 0.3 blue square with a dot of the same blue.
    SetArea(bg, random ? infoPosSpawn->sizeRd : Vector2{kSmall, kSmall}, random ? kArea : kBlue);
    if (bgDot) bgDot->color = random ? kGreen : kBlue;
    SetLabel(txtId, IntText(infoPosSpawn->id));
    ResizeHandle(Owner());
}

void PosSpawnInStage::ActiveRightTouch() {
    if (ToolCreateStageMapPanel* panel = ToolCreateStageMapPanel::instance()) {
        panel->ShowPopupEditInfoPosSpawn(infoPosSpawn);
    }
}

void ItemToolUnitStartInStage::SetInfo(std::shared_ptr<InfoEnemyWave> entry,
                                       std::vector<std::shared_ptr<InfoEnemyWave>>* list) {
    infoUnitWave = std::move(entry);
    // The marker keeps a plain pointer to the caller's list and passes it to the popup later, so
    // the list must outlive the marker.
    listUnitStart = list;
    if (!infoUnitWave) return;
    ToolCreateStageMap* map = ToolCreateStageMap::instance();
    // This has to come before the position and the area are read, as both are taken from
    // infoPosSpawnCustom. An entry that still has no custom position is placed at 0, 0.
    if (map && map->infoStage) MakeCustomPosition(*map->infoStage, *infoUnitWave);
    Transform& t = Owner().GetTransform();
    bg = PartOf<SpriteRenderer>(MakeSquare(t, "Area", {}, {kSmall, kSmall}, kGold));
    txtName = PartOf<TextRenderer>(MakeWorldLabel(t, "", {}, 22.0f));
    txtRank = PartOf<TextRenderer>(MakeWorldLabel(t, "", {-0.55f, -0.6f, -0.02f}, 18.0f));
    txtLevel = PartOf<TextRenderer>(MakeWorldLabel(t, "", {0.0f, -0.6f, -0.02f}, 18.0f));
    txtAmount = PartOf<TextRenderer>(MakeWorldLabel(t, "", {0.55f, -0.6f, -0.02f}, 18.0f));
    const auto& custom = infoUnitWave->infoPosSpawnCustom;
    PlaceAt(Owner(), custom ? custom->pos.x : 0.0f, custom ? custom->pos.y : 0.0f, ToolCreateStageMap::zUnitStartSpawn);
    actionRightTouch = [this] { ActiveRightTouch(); };
    RefreshInfo();
}

void ItemToolUnitStartInStage::RefreshInfo() {
    if (!infoUnitWave) return;
    const InfoEnemyWave& u = *infoUnitWave;
    const bool random = u.infoPosSpawnCustom && u.infoPosSpawnCustom->type == kRandomPoint;
    SetArea(bg, random ? u.infoPosSpawnCustom->sizeRd : Vector2{kSmall, kSmall}, random ? kArea : kGold);
    // The picture is settled first because the name's size and height depend on whether there is
    // one.
    const bool pictured = ShowPicture();
    // With a picture the name moves above it; without one the name is the marker.
    if (txtName) {
        // A base entry with skin 3 reads "Base3", and a unit with id 7 reads "U7".
        txtName->SetText(u.id == kBaseUnit ? "Base" + IntText(u.idSkin) : "U" + IntText(u.id));
        txtName->fontSize = pictured ? 18.0f : 22.0f;
        // Above a picture the name sits at 0.08 + 0.5 + 0.2 = 0.78.
        txtName->GetTransform().SetLocalPosition({0.0f, pictured ? kIconY + kIconHeight * 0.5f + 0.2f : 0.0f, -0.02f});
    }
    SetLabel(txtRank, "R:" + IntText(u.rank));
    SetLabel(txtLevel, "Lv:" + IntText(u.level));
    SetLabel(txtAmount, "x" + IntText(u.amount));
    ResizeHandle(Owner());
}

// Expects a record, which RefreshInfo has checked. A base entry prefers its barrier object and
// falls back to the skin's icon when there is none; other units use their icon.
bool ItemToolUnitStartInStage::ShowPicture() {
    // Both kinds of picture are removed before a new one is made. Repeated refreshes then do not
    // stack pictures, and an entry that changes from a base to a unit loses its barrier.
    if (obj1002) Destroy(*obj1002);
    obj1002 = nullptr;
    if (iconAvatart) Destroy(iconAvatart->Owner());
    iconAvatart = nullptr;
    const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance();
    if (!assets) return false;
    Transform& t = Owner().GetTransform();
    const InfoEnemyWave& u = *infoUnitWave;
    if (u.id == kBaseUnit && assets->GetObj1002(u.idSkin)) {
        obj1002 = &Instantiate(*assets->GetObj1002(u.idSkin), &t);
        obj1002->GetTransform().SetLocalPosition({0.0f, 0.0f, -0.01f});
        return true;
    }
    Sprite* icon = u.id == kBaseUnit ? assets->GetIconBarrier1002(u.idSkin) : assets->GetIconUnit(u.id);
    // No object comes back when there is no picture to show, and iconAvatart then stays empty,
    // which makes the result false.
    if (SceneObject* made = MakeIcon(t, icon, {0.0f, kIconY, -0.01f}, kIconHeight)) {
        iconAvatart = made->GetComponent<SpriteRenderer>();
    }
    return static_cast<bool>(iconAvatart);
}

void ItemToolUnitStartInStage::ActiveRightTouch() {
    if (ToolCreateStageMapPanel* panel = ToolCreateStageMapPanel::instance(); panel && listUnitStart) {
        panel->ShowPopupInfoUnitStart(infoUnitWave, *listUnitStart);
    }
}

void ItemToolDoorInStage::SetInfo(std::shared_ptr<InfoDoor> door, std::vector<std::shared_ptr<InfoDoor>>* list) {
    infoDoor = std::move(door);
    // As with start units, this points at the caller's list, which must stay alive as long as the
    // marker.
    listDoor = list;
    if (!infoDoor) return;
    Transform& t = Owner().GetTransform();
    bg = PartOf<SpriteRenderer>(MakeSquare(t, "Area", {}, infoDoor->size, kArea));
    txtType = PartOf<TextRenderer>(MakeWorldLabel(t, "", {0.0f, 0.32f, -0.02f}, 18.0f));
    PlaceAt(Owner(), infoDoor->position.x, infoDoor->position.y, ToolCreateStageMap::zDoorSpawn);
    actionRightTouch = [this] { ActiveRightTouch(); };
    RefreshInfo();
}

void ItemToolDoorInStage::RefreshInfo() {
    if (!infoDoor) return;
    SetArea(bg, infoDoor->size, kArea);
    // The reference is cleared along with the object, so nothing below can reach the destroyed
    // picture.
    if (iconAvatart) Destroy(iconAvatart->Owner());
    iconAvatart = nullptr;
    Transform& t = Owner().GetTransform();
    const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance();
    SceneObject* icon =
        MakeIcon(t, assets ? assets->GetIconDoor(infoDoor->type) : nullptr, {0, 0, -0.01f}, kIconHeight);
    // This must be worked out before the fallback square is assigned, because icon is not null
    // after that. The label sits at 0.5 + 0.2 = 0.7 over a picture and at 0.32 over the square.
    const float labelY = icon ? kIconHeight * 0.5f + 0.2f : 0.32f;
    // Without a picture the door is a small green square, still grabbed by its handle.
    if (!icon) icon = &MakeSquare(t, "Icon", {0, 0, -0.01f}, {kSmall, kSmall}, kGreen);
    // The fallback square is kept here as well, so the next refresh destroys it just like a real
    // picture.
    iconAvatart = icon->GetComponent<SpriteRenderer>();
    const std::string label = DoorLabel(infoDoor->type, infoDoor->listRdMoveStage);
    if (!label.empty()) SetLabel(txtType, label);
    if (txtType) txtType->GetTransform().SetLocalPosition({0.0f, labelY, -0.02f});
    ResizeHandle(Owner());
}

void ItemToolDoorInStage::ActiveRightTouch() {
    if (ToolCreateStageMapPanel* panel = ToolCreateStageMapPanel::instance(); panel && listDoor) {
        panel->ShowPopupInfoDoor(infoDoor, *listDoor);
    }
}

}  // namespace harrow
