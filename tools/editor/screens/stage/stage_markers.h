// The stage editor's three map markers: a spawn point, a start unit and a door. Each sits on its own scene object
// under the map view, holds the stage's own record (not a copy), draws itself from it and opens the record's
// properties popup when tapped. The map view creates and destroys them; the drag handling moves them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/config/info/info_stage.h"

namespace harrow {

class SpriteRenderer;
class TextRenderer;

class PosSpawnInStage : public Component {
public:
    void SetInfo(std::shared_ptr<InfoPosSpawn> point);
    void RefreshInfo();
    void ActiveRightTouch();

    Ref<TextRenderer> txtId;
    Ref<SpriteRenderer> bg, bgDot;
    std::function<void()> actionRightTouch;
    std::shared_ptr<InfoPosSpawn> infoPosSpawn;
};

class ItemToolUnitStartInStage : public Component {
public:
    // An entry that names a spawn point takes that point's place as its own first.
    void SetInfo(std::shared_ptr<InfoEnemyWave> entry, std::vector<std::shared_ptr<InfoEnemyWave>>* list);
    void RefreshInfo();
    void ActiveRightTouch();

    Ref<TextRenderer> txtName, txtRank, txtLevel, txtAmount;
    Ref<SpriteRenderer> bg, iconAvatart;
    // The barrier shown for a zombies' base entry.
    Ref<SceneObject> obj1002;
    std::function<void()> actionRightTouch;
    std::shared_ptr<InfoEnemyWave> infoUnitWave;
    std::vector<std::shared_ptr<InfoEnemyWave>>* listUnitStart = nullptr;

private:
    // The unit's picture or base barrier; false when there is none to show.
    bool ShowPicture();
};

class ItemToolDoorInStage : public Component {
public:
    void SetInfo(std::shared_ptr<InfoDoor> door, std::vector<std::shared_ptr<InfoDoor>>* list);
    void RefreshInfo();
    void ActiveRightTouch();

    Ref<TextRenderer> txtType;
    Ref<SpriteRenderer> bg, iconAvatart;
    std::function<void()> actionRightTouch;
    std::shared_ptr<InfoDoor> infoDoor;
    std::vector<std::shared_ptr<InfoDoor>>* listDoor = nullptr;
};

}  // namespace harrow
