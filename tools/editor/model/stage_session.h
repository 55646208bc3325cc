// The stage being edited and the operations of the stage editor's bar and stage list on it: creating, re-typing,
// opening and saving stage files, and adding spawn points, start units, zombies' bases and doors. The scene's
// markers and popups hold the records of `stage` itself; this class owns the rules, the scene owns the look.
// Owned by the stage editor screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/config/info/info_stage.h"

namespace harrow {

// The default spawn points resource: {"arrInfoPosSpawn":[...]} in the stage file's form.
struct HelpMapDefaunt {
    FIELDS(arrInfoPosSpawn)

    std::vector<std::shared_ptr<InfoPosSpawn>> arrInfoPosSpawn;
};

class StageSession {
public:
    // The default spawn points a stage without any receives when opened (copies of these).
    void SetDefaultSpawnPoints(std::vector<std::shared_ptr<InfoPosSpawn>> points) {
        helpMapDefaunt = std::make_shared<HelpMapDefaunt>();
        helpMapDefaunt->arrInfoPosSpawn = std::move(points);
    }
    // Reads "Datas/HelpData/listPosDefaunt"; false, leaving none, when it is missing or unreadable.
    bool LoadDefaultSpawnPoints();

    const std::shared_ptr<InfoStage>& Stage() const { return stage_; }
    bool HasStage() const { return stage_ && stage_->id > 0; }

    // Writes a new empty stage of that mode. Refused with a message for an id of 0 or below, an id listed in
    // `listed`, or an id whose file exists although the listing missed it.
    bool CreateStage(int id, int mode, const std::vector<int>& listed, std::string& message);
    // Rewrites the file of id with the mode; the open stage of that id takes the mode too, so a later save keeps it.
    bool ChangeMode(int id, int mode, std::string& message);
    // Reads the file and makes it the open stage (background 1 when none, defaults, start units placed). A file
    // whose record has no id above 0 is refused; one holding another stage's id opens with a message saying so.
    bool Open(int id, std::string& message);
    // Writes the open stage under its id; nothing (false, no message) when none is open.
    bool Save(std::string& message);
    // Sets the open stage's background; false when none is open.
    bool SetBackground(int idBg);

    // Each appends a new record to the open stage and returns it; null while no stage is open.
    std::shared_ptr<InfoPosSpawn> AddSpawnPoint(int id, int type);
    std::shared_ptr<InfoEnemyWave> AddStartUnit(int idUnit);
    std::shared_ptr<InfoEnemyWave> AddBase(int idSkin);
    std::shared_ptr<InfoDoor> AddDoor(int type);
    bool HasSpawnPoint(int id) const;
    // Removes the first spawn point with that id; entries that name it keep naming it.
    std::shared_ptr<InfoPosSpawn> RemoveSpawnPoint(int id);

    // Where a new start unit, base or door puts the view.
    static constexpr float kBaseX = 7.36f;
    static constexpr float kBaseY = 0.55f;

private:
    void ApplyDefaults(InfoStage& stage) const;

    std::shared_ptr<InfoStage> stage_;
    // None when the resource is missing or unreadable.
    std::shared_ptr<HelpMapDefaunt> helpMapDefaunt;
};

// Turns an entry that names a spawn point into one with its own position: the point's kind, place and area when
// the stage has it; otherwise the entry keeps its own custom position, or gets one at (0, 0) when it has none.
void MakeCustomPosition(const InfoStage& stage, InfoEnemyWave& entry);

}  // namespace harrow
