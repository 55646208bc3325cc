// The ground surfaces' definition table: per surface kind the value its standers feel, the period of its
// ticks, the delays of its switches into other kinds and its three attacks, read once per battle from the text
// resource "Datas/SurfaceArea/infoSurfaceArea", and the runtime copy that each surface takes when it becomes
// active. Designer data; the game only reads it. Owned by the combat mechanics; main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/math/vector.h"
#include "game/config/info/info_attack_unit.h"

namespace harrow {

struct InfoSwitchArea {
    FIELDS(idArea, time)

    InfoSwitchArea() = default;
    InfoSwitchArea(const InfoSwitchArea& info) = default;
    InfoSwitchArea& operator=(const InfoSwitchArea& info) = default;

    // Surface id the switch leads to; 0: the surface disappears.
    int idArea = 0;
    // Seconds from the trigger to the switch.
    float time = 0.0f;
};

struct InfoSurfaceArea {
    FIELDS(id, value1, secondsPerDam, arrTimeSwitch, infoAttack, infoAttackActive, infoAttackDrop)

    // Position of the first switch entry leading to `pId`; -1 none.
    int GetIndexInfoSwitchArea(int pId) const;
    // The first switch entry leading to `pId`; null none.
    const InfoSwitchArea* FindSwitch(int pId) const;

    int id = 0;
    // Oil: movement speed factor; ice: attack speed factor.
    float value1 = 0.0f;
    // Seconds between the ticks of fire, thunder and medkit.
    float secondsPerDam = 0.0f;
    std::vector<InfoSwitchArea> arrTimeSwitch;
    // Applied to the units standing in the surface.
    InfoAttackUnit infoAttack;
    // Dealt once at activation; its indexTargetGetDam also caps the activation and the oil splash.
    InfoAttackUnit infoAttackActive;
    // The landing splash of an oil pool; sizeColl is its box.
    InfoAttackUnit infoAttackDrop;
};

class AllInfoSurfaceArea {
public:
    FIELDS(arrInfoSurFace)

    // Reads the text resource at `jsonString`; an unreadable or missing file is logged and gives no entries.
    static std::vector<InfoSurfaceArea> CreateFromJSON(std::string_view jsonString);
    // The same from text already loaded; `sourceName` names it in the log.
    static std::vector<InfoSurfaceArea> FromJSONText(std::string_view text, std::string_view sourceName);

    std::vector<InfoSurfaceArea> arrInfoSurFace;
};

struct InfoSurfaceAreaData {
    InfoSurfaceAreaData() = default;
    explicit InfoSurfaceAreaData(const InfoSurfaceArea& pBasedata) : basedata(pBasedata) {}

    // Logs an id outside 1 to 9 and keeps the level in any case.
    void SetLevel(int pLevel);

    InfoSurfaceArea basedata;
    int level = 0;
    // World centre of the surface's box.
    float xCenterArea = 0.0f;
    float yCenterArea = 0.0f;
    Vector2 boxSize;
    Vector2 boxSizeHalf;
};

class AllInfoSurfaceAreaData {
public:
    AllInfoSurfaceAreaData() = default;
    explicit AllInfoSurfaceAreaData(const std::vector<InfoSurfaceArea>& arrInfoSurFace);

    // Position of the first record of that id; -1 none.
    int GetIndexInfoSurfaceArea(int pId) const;
    // A copy of the first record of that id; the all-zero record, logged, when the table has none.
    InfoSurfaceAreaData GetInfoSurfaceAreaNew(int pId) const;

    std::vector<InfoSurfaceAreaData> arrInfoSurFaceData;
};

}  // namespace harrow
