// The widgets of one unit entry form (a start unit's popup or a row of a wave's unit list), kept so that the form
// can be read and refilled. The stage editor panel builds the form and binds every widget to the entry itself.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "tools/editor/screens/door_popups.h"

namespace harrow {

class Button;
class Dropdown;
class Image;
class Rectangle;
class TextInput;
struct InfoEnemyWave;

struct PopupEditEnemyStart {
    Ref<TextInput> idPosSpawn;
    Ref<Dropdown> typeGroup;
    Ref<TextInput> inputAmount, inputDelaySpawn, inputRank, inputLevel, inputAddAtk, inputAddHP, inputAddSpeed,
        inputAddAtkSpeed, inputAddLuck, inputAddSize, inputAddHpSize, inputAddAtkSize, inputAddKnockback;
    Ref<Button> btnAvatarChosseUnit;
    Ref<Image> iconAvatar;
    Ref<Button> btnAddDKTriggerWave, btnAddDKTriggerHelp, btnDelete, btnLeft, btnRight, toggleIsBoss;
    Ref<Dropdown> typePos;
    Ref<TextInput> inputSizeRdX, inputSizeRdY;
    std::vector<ItemInfoDKTriggerWave> mListDKTriggerWaveUnit, mListDKTriggerHelpUnit;
    // The unit chooser's action: the chosen unit (or base skin) goes into the entry.
    std::function<void(int)> compSelectUnit;
    std::shared_ptr<InfoEnemyWave> infoEnemyWave;
    std::vector<std::shared_ptr<InfoEnemyWave>>* listUnitStart = nullptr;
    int indexWhere = 0;
};

}  // namespace harrow
