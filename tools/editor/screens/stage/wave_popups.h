// The stage editor's wave popups: the wave list on three tabs (normal, event, trigger), one row per wave with a
// summary of its units, the wave popup, trigger-wave creation and the unit list of a wave. Each popup owns its
// widgets and works on the open stage's own records; the stage editor panel builds them once and owns them.
// The list is in wave_popups.cpp, the popups it opens in wave_edit_popups.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "tools/editor/screens/stage/popup_edit_enemy_start.h"

namespace harrow {

class Button;
class Dropdown;
class EditorUi;
class Image;
class Rectangle;
class Text;
class TextInput;
class ToolCreateStageMapPanel;
class Transform;
struct InfoStage;
struct InfoWave;

using WaveListOf = std::vector<std::shared_ptr<InfoWave>>;

// The wave list's tabs, numbered as the unit entry form's uses of a wave entry.
constexpr int kWaveTabNormal = PopupEditEnemyStart::INFO_UNIT_WHERE_WAVE_NORMAL;
constexpr int kWaveTabEvent = PopupEditEnemyStart::INFO_UNIT_WHERE_WAVE_EVENT;
constexpr int kWaveTabTrigger = PopupEditEnemyStart::INFO_UNIT_WHERE_WAVE_TRIGGER;

// One unit of a wave's summary: its picture and how many of it the wave holds.
struct ItemViewAmountUnit {
    Ref<Text> txtAmount;
    Ref<Image> imgIcon;
};

struct InfoWaveInAllWaveUI {
    Ref<Rectangle> row;
    Ref<Text> txtTitle;
    Ref<Dropdown> typeWave;
    Ref<TextInput> inputDelayWave, inputDelaySpawn;
    Ref<Button> btnUp, btnDown, btnEdit;
    Ref<Rectangle> mRectInfoUnitContainer;
    std::vector<ItemViewAmountUnit> mListInfoUnitUnit;
    int typeTab = 2;
    WaveListOf* listWaves = nullptr;
    std::shared_ptr<InfoWave> infoWave;
};

class PopupEditWave {
public:
    void Build(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& canvas);
    void SetInfo(int tab, WaveListOf* list, std::shared_ptr<InfoWave> wave);

    Ref<Rectangle> frame;
    // Everything of the popup but the kind dropdown.
    Ref<Rectangle> body;
    Ref<Text> txtTitle;
    Ref<Dropdown> typeWave;
    Ref<TextInput> inputDelayWave, inputDelaySpawn;
    Ref<Button> btnEditUnit, btnDelete, btnBack;
    WaveListOf* listWaves = nullptr;
    std::shared_ptr<InfoWave> infoWave;
    int typeTab = 2;

private:
    // Title, kind and the two delays of the wave.
    void BuildFields();
    void BuildButtons();
    void Delete();

    ToolCreateStageMapPanel* panel_ = nullptr;
    EditorUi* ui_ = nullptr;
};

class PopupCreateTypeWave {
public:
    void Build(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& canvas);
    void SetInfo(WaveListOf* triggers);

    Ref<Rectangle> frame;
    Ref<Text> txtTitle, txtError;
    Ref<Dropdown> typeDropDown;
    Ref<TextInput> idInput;
    Ref<Button> btnOk, btnCancel;
    WaveListOf* listCheck = nullptr;
    int typeModeStage = 1;

private:
    void Ok();

    ToolCreateStageMapPanel* panel_ = nullptr;
};

class PopupEditUnitInWave {
public:
    void Build(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& canvas);
    void SetInfo(int tab, std::shared_ptr<InfoWave> wave);
    // Rebuilds one entry form per unit entry of the wave.
    void RefreshWave();
    // Stacks the forms after one changed its height.
    void Restack();

    Ref<Rectangle> frame;
    Ref<Button> btnBack, btnAdd;
    Ref<Rectangle> mRectUnitContainer;
    std::vector<std::unique_ptr<PopupEditEnemyStart>> mListUnitInWave;
    std::shared_ptr<InfoWave> infoWave;
    int typeTab = 2;

private:
    ToolCreateStageMapPanel* panel_ = nullptr;
    EditorUi* ui_ = nullptr;
};

class PopupAllWave {
public:
    void Build(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& canvas);
    // Opens on the normal tab.
    void SetInfo(std::shared_ptr<InfoStage> stage);
    void RefreshCurrentList();
    void ShowEditUnitInWave(const std::shared_ptr<InfoWave>& wave);
    WaveListOf* ListOfTab(int tab) const;

    PopupEditUnitInWave popupEditUnitInWave;
    PopupEditWave popupEditWave;
    PopupCreateTypeWave popupCreateTypeWave;
    Ref<Button> toggleWaveNormal, toggleWaveEvent, toggleWaveTrigger;
    Ref<Button> btnBack, btnAdd;
    Ref<Rectangle> frame;
    Ref<Rectangle> mRectWaveContainer;
    std::vector<InfoWaveInAllWaveUI> mListWaveInAllWave;
    std::shared_ptr<InfoStage> infoStage;
    int indexTab = 2;

private:
    void SelectTab(int tab);
    void Add();
    // Fills a row's widgets from its wave: title by tab, kind, delays, move buttons on the normal tab only.
    void SetRow(InfoWaveInAllWaveUI& row, int tab, WaveListOf* list, std::shared_ptr<InfoWave> wave);
    void AddRowDelays(InfoWaveInAllWaveUI& row, Rectangle& box);
    void AddRowButtons(InfoWaveInAllWaveUI& row, Rectangle& box);
    // The wave's units as pictures with counts, or as text where a picture is missing or they do not fit.
    void RefreshListInfoUnit(InfoWaveInAllWaveUI& row);
    void Move(const std::shared_ptr<InfoWave>& wave, int step);

    ToolCreateStageMapPanel* panel_ = nullptr;
    EditorUi* ui_ = nullptr;
};

// Every wave of a normal or event list takes its position as id; trigger ids stay as typed.
void CheckSetId(int tab, WaveListOf& waves);

}  // namespace harrow
