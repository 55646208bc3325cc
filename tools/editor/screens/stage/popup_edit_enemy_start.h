// The unit entry form: one start unit or wave entry with its unit, side, stats, place and its two condition
// lists, every control bound to the entry itself. The same form is the start unit's popup and a row of a wave's
// unit list; its owner (the panel or the wave's unit list) places it and re-stacks whatever follows it when the
// form changes its height.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "tools/editor/screens/stage/door_popups.h"

namespace harrow {

class Button;
class Dropdown;
class EditorUi;
class Image;
class Rectangle;
class TextInput;
class ToolCreateStageMapPanel;
class Transform;
struct DKTriggerWave;
struct InfoEnemyWave;

class PopupEditEnemyStart {
public:
    // Where the entry lives: a start unit, or an entry of a normal, event or trigger wave (the wave list's tabs
    // use the same numbers).
    static constexpr int INFO_UNIT_WHERE_START = 1;
    static constexpr int INFO_UNIT_WHERE_WAVE_NORMAL = 2;
    static constexpr int INFO_UNIT_WHERE_WAVE_EVENT = 3;
    static constexpr int INFO_UNIT_WHERE_WAVE_TRIGGER = 4;

    // The form goes under `parent` at y; `onResize` runs after it changed its height in place.
    PopupEditEnemyStart(ToolCreateStageMapPanel& panel, EditorUi& ui, Transform& parent, float y,
                        std::function<void()> onResize);

    // Builds the form for the entry; a start unit edits its own place and area, a wave entry its spawn point,
    // gap and order.
    void SetInfo(int use, std::shared_ptr<InfoEnemyWave> entry, std::vector<std::shared_ptr<InfoEnemyWave>>& list);
    void RefreshDKTriggerWave();
    void RefreshDKTriggerHelp();
    // The unit chooser's choice: a zombies' base takes it as its skin, any other entry as its unit.
    void SelectIdUnit(int id);
    float Height() const;
    void SetTop(float y);

    Ref<Rectangle> form;
    Ref<TextInput> idPosSpawn;
    Ref<Dropdown> typeGroup;
    Ref<TextInput> inputAmount, inputDelaySpawn, inputRank, inputLevel, inputAddAtk, inputAddHP, inputAddSpeed,
        inputAddAtkSpeed, inputAddLuck, inputAddSize, inputAddHpSize, inputAddAtkSize, inputAddKnockback;
    Ref<Button> btnAvatarChosseUnit;
    Ref<Image> iconAvatar;
    Ref<Button> btnAddDKTriggerWave, btnAddDKTriggerHelp, btnDelete, btnLeft, btnRight, toggleIsBoss;
    Ref<Dropdown> typePos;
    Ref<TextInput> inputSizeRdX, inputSizeRdY;
    Ref<Rectangle> mRectDKTriggerWaveContainer, mRectDKTriggerHelpContainer;
    std::vector<ItemInfoDKTriggerWave> mListDKTriggerWaveUnit, mListDKTriggerHelpUnit;
    std::function<void(int)> compSelectUnit;
    std::shared_ptr<InfoEnemyWave> infoEnemyWave;
    std::vector<std::shared_ptr<InfoEnemyWave>>* listUnitStart = nullptr;
    int indexWhere = 0;

private:
    void BuildHeader();
    void BuildAvatar();
    float BuildPlace(float x);
    void BuildStats();
    void RefreshConditions(bool help);
    // Adds the condition's row at y and gives the y below it.
    float AddConditionRow(Rectangle& box, bool help, const std::shared_ptr<DKTriggerWave>& condition, float y);
    void Delete();
    void Move(int step);
    // Stacks the two condition lists under the stats and sizes the form.
    void Layout();

    ToolCreateStageMapPanel* panel_;
    EditorUi* ui_;
    std::function<void()> onResize_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace harrow
