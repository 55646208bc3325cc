// The spawn-point list, creation, the per-point popup and the point's properties.
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/screens/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

// The order is fixed by the stored type, which is the index plus one: POS_RANDOM has index 1 and
// is stored as 2.
const std::vector<std::string> kKinds = {"POS_SINGLE", "POS_RANDOM", "POS_CUSTOM"};
constexpr int kRandomPoint = 2;

}  // namespace

// Builds the four popups once. The list's rows, the per-point popup and the properties are left
// empty here and filled each time they are shown.
void ToolCreateStageMapPanel::BuildSpawnPopups() {
    spawnList_ = &ui_.Popup(*canvas_, "SpawnList", {8, 64, 420, 700}, "Spawn points");
    spawnRows_ = &ui_.Scroll(*spawnList_, "Rows", {20, 56, 380, 570});
    ui_.MakeButton(
        *spawnList_, "New point", {20, 640, 180, 44}, [this] { Open(*createSpawn_); }, "Ui/ButtonGreen");
    ui_.MakeButton(*spawnList_, "Close", {220, 640, 180, 44}, [this] { Close(*spawnList_); });

    createSpawn_ = &ui_.Popup(*canvas_, "CreateSpawn", {436, 64, 440, 250}, "New spawn point");
    ui_.Label(*createSpawn_, "Id", {20, 60, 80, 44});
    ui_.Input(*createSpawn_, {110, 60, 310, 44}, "", {}).Owner().SetName("PointId");
    ui_.Label(*createSpawn_, "Kind", {20, 114, 80, 44});
    ui_.Choice(*createSpawn_, {110, 114, 310, 44}, kKinds, 0, {});
    ui_.MakeButton(
        *createSpawn_, "OK", {20, 180, 190, 48},
        [this] {
            // Found by class, which works because this popup holds one input and one dropdown; a
            // second of either would make the search ambiguous.
            auto* input = createSpawn_->Owner().GetComponentInChildren<TextInput>(true);
            auto* kind = createSpawn_->Owner().GetComponentInChildren<Dropdown>(true);
            int id = 0;
            std::string message;
            // An empty id does nothing. Every early return here leaves the popup open with its
            // text, so the entry can be corrected.
            if (!input || !kind || input->GetText().empty()) return;
            if (!ReadIntField("Spawn point id", input->GetText(), id, message)) return Say(message);
            if (id <= 0 || session_.HasSpawnPoint(id))
                return Say("Spawn point " + IntText(id) + " is taken or below 1");
            auto point = session_.AddSpawnPoint(id, kind->Value() + 1);
            if (!point) return Say("Open a stage first");
            // The marker is made from the point the session has just stored, so both refer to the
            // same object.
            AddMarker(MarkerKind::Spawn, point, nullptr, nullptr);
            Close(*createSpawn_);
            ShowSpawnList();
        },
        "Ui/ButtonGreen");
    ui_.MakeButton(*createSpawn_, "Cancel", {230, 180, 190, 48}, [this] { Close(*createSpawn_); });

    spawnPopup_ = &ui_.Popup(*canvas_, "SpawnPopup", {436, 64, 440, 200}, "");
    spawnProps_ = &ui_.Popup(*canvas_, "SpawnProps", {8, 64, 440, 320}, "");
}

// Rebuilds all rows from the stage, so it also serves as the refresh after a point is added or
// deleted.
void ToolCreateStageMapPanel::ShowSpawnList() {
    if (!session_.HasStage()) return Say("Open a stage first");
    EditorUi::ClearChildren(*spawnRows_);
    float y = 0.0f;
    for (const auto& point : session_.Stage()->arrInfoPosSpawn) {
        if (!point) continue;
        // The buttons keep the id and not the point, and look the point up when clicked, so a row
        // does not hold on to a point that has left the stage.
        const int id = point->id;
        ui_.MakeButton(*spawnRows_, "Point " + IntText(id), {0, y, 380, 40}, [this, id] {
            // One popup serves all the points: each click on a row clears it and fills it for that
            // row's id.
            Rectangle& popup = *spawnPopup_;
            EditorUi::ClearChildren(popup);
            ui_.Label(popup, "Point " + IntText(id), {20, 12, 400, 36});
            ui_.MakeButton(popup, "Select", {20, 70, 125, 48}, [this, id] {
                for (const auto& p : session_.Stage()->arrInfoPosSpawn) {
                    if (p && p->id == id) {
                        // Runs before `pos` is read, so the rig goes to the position as it stands
                        // after the copy.
                        CopyMarkerPositions();
                        MoveRig(p->pos.x, p->pos.y);
                        break;
                    }
                }
                Close(*spawnPopup_);
                Close(*spawnList_);
            });
            ui_.MakeButton(
                popup, "Delete", {157, 70, 125, 48},
                [this, id] {
                    // `removed` holds the point until its marker has been dealt with, as
                    // RemoveMarkerOf gets only a bare pointer.
                    if (auto removed = session_.RemoveSpawnPoint(id)) RemoveMarkerOf(removed.get());
                    Close(*spawnPopup_);
                    ShowSpawnList();
                },
                "Ui/ButtonRed");
            ui_.MakeButton(popup, "Close", {294, 70, 125, 48}, [this] { Close(*spawnPopup_); });
            Open(popup);
        });
        // Rows are 40 high with a gap of 4, so three points give a content height of 132.
        y += 44.0f;
    }
    EditorUi::SetContentHeight(*spawnRows_, y);
    Open(*spawnList_);
}

// The point must not be null. The choice of kind and the sizes stay in the popup until OK, so
// Cancel leaves the point as it was.
void ToolCreateStageMapPanel::ShowSpawnProperties(const std::shared_ptr<InfoPosSpawn>& point) {
    Rectangle& popup = *spawnProps_;
    EditorUi::ClearChildren(popup);
    ui_.Label(popup, "ID: " + IntText(point->id), {20, 12, 400, 36});
    // Shared because the dropdown's callback and the OK button both use it after this function has
    // returned.
    auto kind = std::make_shared<int>(point->type);
    // A custom point shows the first kind but keeps its own until OK.
    const int shown = point->type == kRandomPoint ? 1 : 0;
    ui_.Choice(popup, {20, 60, 400, 44}, {"POS_SINGLE", "POS_RANDOM"}, shown, [kind](int index) { *kind = index + 1; });
    ui_.Label(popup, "Size", {20, 116, 80, 44});
    TextInput& x = ui_.Input(popup, {110, 116, 150, 44}, FloatText(point->sizeRd.x), {});
    TextInput& y = ui_.Input(popup, {270, 116, 150, 44}, FloatText(point->sizeRd.y), {});
    Ref<TextInput> xs(&x), ys(&y);
    ui_.MakeButton(
        popup, "OK", {20, 240, 190, 48},
        [this, point, kind, xs, ys] {
            Vector2 size;
            std::string message;
            // Sizes are read for a random point only, so bad text in them does not stop another
            // kind from being stored. Such a point gets a default Vector2 as its size.
            if (*kind == kRandomPoint) {
                if (!xs || !ys || !ReadFloatField("Size x", xs->GetText(), size.x, message) ||
                    !ReadFloatField("Size y", ys->GetText(), size.y, message)) {
                    return Say(message);
                }
            }
            // Written only after both fields have been read, so an error in the second does not
            // leave the point half changed.
            point->type = *kind;
            point->sizeRd = size;
            CopyMarkerPositions();
            RedrawMarkersOf(point.get());
            Close(*spawnProps_);
        },
        "Ui/ButtonGreen");
    ui_.MakeButton(popup, "Cancel", {230, 240, 190, 48}, [this] { Close(*spawnProps_); });
    Open(popup);
}

}  // namespace harrow
