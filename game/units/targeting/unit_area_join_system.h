// Ground areas acting on the units standing in them: once per step and unit, the areas under the unit are
// handed to it, then fire and thunder hurt it and medkits heal it at fixed intervals, each tick an ordinary
// damage record queued on the unit's own damage queue. One per battle, owned by the battle context; main
// thread only.
#pragma once

namespace harrow {

class BaseUnit;
struct InfoAreaJoinData;

class UnitAreaJoinSystem {
public:
    // The join check of one unit: the active ground areas it stands in, handed to it so that it enters and leaves
    // its surface states. Nothing for the two bases or a dead unit.
    void UpdateCheckJoinArea(int keyBaseUnit);
    // The periodic surfaces of one unit: fire, then thunder, then medkit; nothing for a dead unit.
    void UpdateAllSurFace(BaseUnit& baseUnit, InfoAreaJoinData& infoAreaJoinData, float deltaTime);
    void UpdateSurfaceFire(BaseUnit& baseUnit, InfoAreaJoinData& infoAreaJoinData, float deltaTime);
    void UpdateSurfaceThunder(BaseUnit& baseUnit, InfoAreaJoinData& infoAreaJoinData, float deltaTime);
    void UpdateSurfaceMedkit(BaseUnit& baseUnit, InfoAreaJoinData& infoAreaJoinData, float deltaTime);
    // Oil and ice act through the unit's own surface state, not by ticks.
    void UpdateSurfaceOil(BaseUnit& /*baseUnit*/, InfoAreaJoinData& /*infoAreaJoinData*/) {}
    void UpdateSurfaceIce(BaseUnit& /*baseUnit*/, InfoAreaJoinData& /*infoAreaJoinData*/) {}

    // Ground areas counted at the start of the current check.
    int length = 0;
};

}  // namespace harrow
