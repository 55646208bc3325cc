// The stage editor's choosers: door types, units and base skins, and backgrounds, each a grid of cells in the
// panel's one chooser frame that hands the chosen id to the caller's action.
#include <algorithm>

#include "engine/core/text/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "game/config/config_gp.h"
#include "tools/editor/model/stage_modes.h"
#include "tools/editor/screens/create_map_assets_collection.h"
#include "tools/editor/screens/editor_assets.h"
#include "tools/editor/screens/stage/tool_create_stage_map_panel.h"

namespace harrow {
namespace {

// Four 130-wide cells and the three 6-wide gaps between them take 538, which just fits the
// 540-wide row group. A wider cell or a fifth column would spill past it.
constexpr size_t kChooserColumns = 4;
constexpr float kChooserCellW = 130.0f;
constexpr float kChooserGap = 6.0f;
constexpr float kPictureCellH = 110.0f;
constexpr float kTextCellH = 44.0f;

}  // namespace

void PopupChoiseDoor::SetInfo(ToolCreateStageMapPanel& panel, std::function<void(int)> pCompSelect) {
    compSelect = std::move(pCompSelect);
    const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance();
    // The registry's door pictures say how many door kinds there are.
    const int types = assets ? static_cast<int>(assets->iconDoor.source.size()) : kDoorTypes;
    std::vector<ChooserItem> choices;
    // Door types count from 1, so a registry with three pictures gives the ids 1, 2 and 3. Without
    // a registry the icons are null and the chooser falls back to text cells.
    for (int type = 1; type <= types; ++type) {
        choices.push_back({type, "T:" + IntText(type), assets ? assets->GetIconDoor(type) : nullptr});
    }
    // The old entries refer to buttons that ShowChooser is about to clear away, so they go first.
    mListUI.clear();
    for (const auto& [id, button] : panel.ShowChooser("Door type", choices, compSelect)) {
        mListUI.push_back({button, (button ? EditorUi::LabelOf(*button) : nullptr), id, compSelect});
    }
}

void PopupChooseUnit::SetInfo(ToolCreateStageMapPanel& panel, std::function<void(int)> pCompSelect,
                              int pTypeChooseUnit) {
    compSelect = std::move(pCompSelect);
    typeChooseUnit = pTypeChooseUnit;
    const CreateMapAssetsCollection* assets = CreateMapAssetsCollection::instance();
    const bool bases = typeChooseUnit == TYPE_CHOOSE_1002;
    std::vector<ChooserItem> choices;
    // Another kind leaves the choices empty, and ShowChooser then shows its "Nothing to choose"
    // line.
    if (typeChooseUnit == TYPE_CHOOSE_UNIT_NORMAL || bases) {
        for (int id : bases ? ConfigGP::listId1002 : ConfigGP::listIdUnitToolCreate) {
            Sprite* icon = !assets ? nullptr : bases ? assets->GetIconBarrier1002(id) : assets->GetIconUnit(id);
            choices.push_back({id, "id:" + IntText(id), icon});
        }
    }
    mListUnitInWave.clear();
    for (const auto& [id, button] : panel.ShowChooser(bases ? "Base skin" : "Unit", choices, compSelect)) {
        mListUnitInWave.push_back({button, (button ? EditorUi::LabelOf(*button) : nullptr), id, compSelect});
    }
}

// Refills the one shared frame, so the buttons returned by an earlier call are gone after the next
// one. The pairs come back in the order of the choices.
std::vector<std::pair<int, Ref<Button>>> ToolCreateStageMapPanel::ShowChooser(const std::string& title,
                                                                              std::vector<ChooserItem> choices,
                                                                              std::function<void(int)> pick) {
    std::vector<std::pair<int, Ref<Button>>> cells;
    EditorUi::ClearChildren(*chooserRows_);
    EditorUi::SetTitle(*chooser_, title);
    // One icon is enough to turn the whole grid into picture cells. That keeps the row height
    // equal, and a choice without an icon still gets a picture cell, with a null icon.
    const bool pictures = std::any_of(choices.begin(), choices.end(), [](const ChooserItem& c) { return c.icon; });
    const float cellH = pictures ? kPictureCellH : kTextCellH;
    for (size_t i = 0; i < choices.size(); ++i) {
        cells.emplace_back(choices[i].id, Ref<Button>(&AddChooserCell(choices[i], i, cellH, pictures, pick)));
    }
    // The 44-high line fits the single text row that FitChooser reserves for an empty list.
    if (choices.empty()) ui_.Label(*chooserRows_, "Nothing to choose", {0, 0, 400, 44});
    FitChooser(choices.size(), cellH);
    Open(*chooser_);
    return cells;
}

Button& ToolCreateStageMapPanel::AddChooserCell(const ChooserItem& choice, size_t index, float cellH, bool pictures,
                                                const std::function<void(int)>& pick) {
    // Cells fill row by row: index 5 among picture cells is column 1 of row 1, so x is 136 and y
    // is 116.
    const float x = static_cast<float>(index % kChooserColumns) * (kChooserCellW + kChooserGap);
    const float y = static_cast<float>(index / kChooserColumns) * (cellH + kChooserGap);
    // The id and the action are copied because the choices die when ShowChooser returns. Closing
    // comes before the action, since an action that opened the chooser again would otherwise see
    // it shut at once.
    auto onPick = [this, id = choice.id, pick] {
        Close(*chooser_);
        pick(id);
    };
    if (pictures)
        return ui_.PictureButton(*chooserRows_, choice.label, choice.icon, {x, y, kChooserCellW, cellH}, onPick);
    return ui_.MakeButton(*chooserRows_, choice.label, {x, y, kChooserCellW, cellH}, onPick);
}

void ToolCreateStageMapPanel::FitChooser(size_t count, float cellH) {
    // As tall as its rows, so that the map stays in view.
    const size_t lines = std::max<size_t>(1, (count + kChooserColumns - 1) / kChooserColumns);
    // The division above rounds up, so 9 choices take 3 lines, and with picture cells 3 * 116 =
    // 348.
    const float rowsHeight = static_cast<float>(lines) * (cellH + kChooserGap);
    // The extra 132 is the 56 above the rows, a gap of 12, the 44-high Close button and 20 below
    // it. The button's offset of 68 is the same 56 + 12, so these numbers change together.
    chooser_->SetSizeDelta({580.0f, rowsHeight + 132.0f});
    chooserRows_->SetSizeDelta({540.0f, rowsHeight});
    dynamic_cast<Rectangle&>(chooserClose_->GetTransform()).SetAnchoredPosition({20.0f, -(rowsHeight + 68.0f)});
}

void ToolCreateStageMapPanel::ChooseBackground() {
    if (!session_.HasStage()) return Say("Open a stage first");
    std::vector<ChooserItem> choices;
    for (int id = 1; id <= BackgroundCount(); ++id) choices.push_back({id, "Bg" + IntText(id)});
    // The title follows the choice, not the background shown when the chooser opened.
    ShowChooser("Background", choices, [this](int id) {
        if (map_) map_->ActiveChangeBg(id);
        ShowTitle();
    });
}

// The popup builds the choices and calls back into ShowChooser on this panel. Without an open
// stage the action is dropped unrun.
void ToolCreateStageMapPanel::ShowListAllDoor(std::function<void(int)> compSelect) {
    if (!session_.HasStage()) return Say("Open a stage first");
    popupChoiseDoor.SetInfo(*this, std::move(compSelect));
}

void ToolCreateStageMapPanel::ShowListAllUnit(std::function<void(int)> compSelect, int typeChooseUnit) {
    if (!session_.HasStage()) return Say("Open a stage first");
    popupChooseUnit.SetInfo(*this, std::move(compSelect), typeChooseUnit);
}

}  // namespace harrow
