// The door popup: type, size, open state, the stages a door leads to and its open and close conditions.
#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "tools/editor/files/editor_files.h"
#include "tools/editor/model/field_parsing.h"
#include "tools/editor/model/stage_modes.h"
#include "tools/editor/screens/create_map_assets_collection.h"
#include "tools/editor/screens/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

// The id a new "+Stage" row starts with; the user then types the wanted one over it.
constexpr int kFirstStage = 101;
// The type given to a condition added with "+Open" or "+Close".
constexpr int kClearMap = 4;

// Finds the entry by address, not by value, so of two doors or conditions with equal content only
// the one meant goes. The index is tested before it is lowered: a list of 3 visits 2, 1, 0, and an
// empty list is never entered.
template <class T>
void RemoveSame(std::vector<std::shared_ptr<T>>& list, const T& item) {
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].get() == &item) {
            list.erase(list.begin() + static_cast<long>(i));
            return;
        }
    }
}

}  // namespace

// Both popups start without a title or content; ShowDoor fills the door popup for the door at
// hand.
void ToolCreateStageMapPanel::BuildDoorPopup() {
    startUnit_ = &ui_.Popup(*canvas_, "StartUnit", {8, 64, 1300, 400}, "");
    doorPopup_ = &ui_.Popup(*canvas_, "DoorPopup", {8, 64, 720, 900}, "");
}

// Draws the whole popup from the door's current values. Handlers that change the door's type or
// its lists call it again, so rows and the indexes they captured match the lists anew. The
// handlers hold the door by shared pointer, which keeps it alive while its buttons exist.
void ToolCreateStageMapPanel::ShowDoor(const std::shared_ptr<InfoDoor>& door) {
    Rectangle& popup = *doorPopup_;
    EditorUi::ClearChildren(popup);
    const std::string title = DoorTitle(door->type);
    ui_.Label(popup, title.empty() ? "Door" : title, {20, 12, 500, 36});
    Button& kind = ui_.MakeButton(popup, "T:" + IntText(door->type), {560, 10, 140, 40}, [this, door] {
        ChooseDoor([this, door](int type) {
            door->type = type;
            ShowDoor(door);
        });
    });
    if (const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance()) {
        ui_.LeadPicture(kind, assets->GetIconDoor(door->type));
    }
    ui_.Label(popup, "Size", {20, 60, 70, 44});
    FloatField(popup, {90, 60, 100, 44}, "Door width", door->size.x);
    FloatField(popup, {200, 60, 100, 44}, "Door height", door->size.y);
    // No redraw is needed here, because the check button rewrites its own label.
    ui_.Check(popup, "Open", {320, 60, 160, 44}, door->isOpen, [door](bool on) { door->isOpen = on; });
    // Each section takes the y it starts at and returns the next free one. With one stage and no
    // conditions, y goes from 120 to 260 after the stages and to 444 after both condition lists.
    float y = DoorStages(popup, door, 120.0f);
    y = DoorConditions(popup, door, y);
    ui_.MakeButton(
        popup, "Delete", {20, y, 160, 44},
        [this, door] {
            // The captured pointer keeps the door alive after it leaves the stage's list, so its
            // address still serves to find its marker.
            if (const auto& stage = session_.Stage()) RemoveSame(stage->listDoor, *door);
            RemoveMarkerOf(door.get());
            Close(*doorPopup_);
        },
        "Ui/ButtonRed");
    ui_.MakeButton(popup, "Close", {200, y, 160, 44}, [this, door] {
        Close(*doorPopup_);
        RedrawMarkersOf(door.get());
    });
    // The last buttons are 44 high, so 64 leaves a margin of 20 below them: a y of 444 gives a
    // popup 508 high.
    popup.SetSizeDelta({720, y + 64});
    Open(popup);
}

float ToolCreateStageMapPanel::DoorStages(Rectangle& popup, const std::shared_ptr<InfoDoor>& door, float y) {
    ui_.Label(popup, "Leads to", {20, y, 200, 36});
    y += 40.0f;
    // Rows start at 160 when y comes in as 120 and step by 48, so seven fit before 480. Further
    // stages stay in the door's list without a row.
    for (size_t i = 0; i < door->listRdMoveStage.size() && y < 480.0f; ++i) {
        const int id = door->listRdMoveStage[i];
        std::string error;
        auto stage = LoadStageFile(id, error);
        Rectangle& well = ui_.Well(popup, {20, y, 300, 44});
        // The stage file is loaded only for its mode, which colours the row. A stage that can't be
        // loaded passes -1 and false, and its error text is not shown.
        EditorUi::Tint(well, StageModeColor(stage ? stage->typeModeGame : -1, stage != nullptr));
        TextInput& input = ui_.Input(popup, {24, y + 2, 200, 40}, IntText(id), {});
        Ref<TextInput> inputRef(&input);
        // The row is known by its index, which is checked again because the list may have become
        // shorter since the row was drawn. The field is held by Ref, as a redraw may have
        // destroyed it by then.
        input.endEdit.Add(this, [this, door, i, inputRef](const std::string& text) {
            int value = 0;
            if (i >= door->listRdMoveStage.size()) return;
            // Text that is no number, 0 and negative ids are refused, and the field goes back to
            // the stored id.
            if (!ParseInt(text, value) || value <= 0) {
                Say("Stage id: \"" + text + "\" is not a stage above 0");
                if (inputRef) inputRef->SetText(IntText(door->listRdMoveStage[i]));
                return;
            }
            door->listRdMoveStage[i] = value;
            ShowDoor(door);
        });
        // Deleting by index, not by id, tells equal entries apart: pressing "+Stage" twice gives
        // 101 two times.
        ui_.MakeButton(
            popup, "Del", {230, y + 2, 86, 40},
            [this, door, i] {
                if (i < door->listRdMoveStage.size())
                    door->listRdMoveStage.erase(door->listRdMoveStage.begin() + static_cast<long>(i));
                ShowDoor(door);
            },
            "Ui/ButtonRed");
        y += 48.0f;
    }
    ui_.MakeButton(popup, "+Stage", {20, y, 140, 40}, [this, door] {
        door->listRdMoveStage.push_back(kFirstStage);
        ShowDoor(door);
    });
    y += 52.0f;
    return y;
}

// Draws the two lists in turn, the opening conditions first. Rows stop once y is past 760, but the
// conditions beyond stay in the door.
float ToolCreateStageMapPanel::DoorConditions(Rectangle& popup, const std::shared_ptr<InfoDoor>& door, float y) {
    for (int which = 0; which < 2; ++which) {
        auto& list = which == 0 ? door->dkOpen : door->dkClose;
        ui_.Label(popup, which == 0 ? "Opens when" : "Closes when", {20, y, 200, 36});
        y += 40.0f;
        for (const auto& c : list) {
            if (y > 760.0f) break;
            // The pointer leads into the door, which the handler also holds, so it stays valid as
            // long as the handler does. The captured c likewise keeps the condition alive while it
            // is taken out.
            auto* owner = &list;
            y = ConditionRow(popup, y, c, true, [this, door, owner, c] {
                RemoveSame(*owner, *c);
                ShowDoor(door);
            });
        }
        // The list is chosen again from the captured number when the button is pressed.
        ui_.MakeButton(popup, which == 0 ? "+Open" : "+Close", {20, y, 140, 40}, [this, door, which] {
            auto condition = std::make_shared<DKTriggerWave>();
            condition->type = kClearMap;
            (which == 0 ? door->dkOpen : door->dkClose).push_back(condition);
            ShowDoor(door);
        });
        y += 52.0f;
    }
    return y;
}

}  // namespace harrow
