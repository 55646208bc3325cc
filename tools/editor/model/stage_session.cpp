/*
 * Creates, loads, changes and saves stage records, and holds the one stage open for editing. Open
 * reads a file, fills in default spawn points, gives the start units positions of their own and
 * only then replaces the open stage; the add and remove calls work on that record in memory until
 * Save writes it. CreateStage and ChangeMode write files directly, whether or not a stage is open.
 * Default spawn points have to be set or loaded before Open to have an effect on the stage it
 * reads.
 */
#include "tools/editor/model/stage_session.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text/text.h"
#include "game/config/rows/record_file.h"
#include "tools/editor/files/editor_files.h"

namespace harrow {
namespace {

constexpr int kStartTag = 2;
constexpr int kBaseUnit = 1002;

std::shared_ptr<InfoPosSpawn> CopyPoint(const InfoPosSpawn& point) {
    // A separate record per stage: sharing the pointer would let an edit of one stage's point
    // change the defaults for stages opened later.
    return std::make_shared<InfoPosSpawn>(point);
}

std::shared_ptr<InfoEnemyWave> NewStartEntry(int id, Vector3 pos) {
    auto entry = std::make_shared<InfoEnemyWave>();
    entry->id = id;
    entry->level = 1;
    entry->amount = 1;
    entry->typeTag = kStartTag;
    // A negative index marks an entry that stands at its own position; MakeCustomPosition leaves
    // such entries alone.
    entry->indexPosition = -1;
    entry->infoPosSpawnCustom = std::make_shared<InfoPosSpawn>();
    entry->infoPosSpawnCustom->type = 1;
    entry->infoPosSpawnCustom->pos = pos;
    entry->infoPosSpawnCustom->sizeRd = Vector2{1.0f, 1.0f};
    return entry;
}

}  // namespace

bool StageSession::LoadDefaultSpawnPoints() {
    helpMapDefaunt = ReadRecordResource<HelpMapDefaunt>("Datas/HelpData/listPosDefaunt");
    return helpMapDefaunt != nullptr;
}

bool StageSession::CreateStage(int id, int mode, const std::vector<int>& listed, std::string& message) {
    message.clear();
    if (id <= 0) {
        message = "Stage id must be above 0";
        return false;
    }
    if (std::find(listed.begin(), listed.end(), id) != listed.end() || EditorFileExists(EditorFileKind::Stage, id)) {
        message = "Stage " + IntText(id) + " exists already";
        return false;
    }
    InfoStage stage;
    stage.typeModeGame = mode;
    stage.id = id;
    stage.idBG = 1;
    return SaveStageFile(id, stage, message);
}

bool StageSession::ChangeMode(int id, int mode, std::string& message) {
    // The mode goes into a fresh read of the file, not into the open stage, so unsaved edits of
    // the open stage are not written along with it.
    auto file = LoadStageFile(id, message);
    if (!file) return false;
    file->typeModeGame = mode;
    if (!SaveStageFile(id, *file, message)) return false;
    // Reached only after the file was written; a failed save leaves the open stage with its old
    // mode.
    if (stage_ && stage_->id == id) stage_->typeModeGame = mode;
    return true;
}

bool StageSession::Open(int id, std::string& message) {
    auto stage = LoadStageFile(id, message);
    if (!stage) {
        // A message from the loader is kept, and this general one fills in only when the loader
        // gave none.
        if (message.empty()) message = "No file for stage " + IntText(id);
        return false;
    }
    // The battle and the save both go by the record's own id, so a file without one cannot be edited.
    const std::string path = EditorFilePath(EditorFileKind::Stage, id);
    if (stage->id <= 0) {
        message = path + " holds stage id " + IntText(stage->id) + ": set its \"id\" to " + IntText(id) + " to open it";
        return false;
    }
    // A notice, not a refusal: Open goes on and returns true, so a message can come with success.
    // If the file of stage 12 holds id 15, Save later writes stage 15.
    if (stage->id != id) message = path + " holds stage " + IntText(stage->id) + ": saving writes that stage's file";
    if (stage->idBG <= 0) stage->idBG = 1;
    // Defaults come before the loop because MakeCustomPosition looks the points up in this stage;
    // in the other order, an entry naming a default point would not find it.
    ApplyDefaults(*stage);
    for (const auto& entry : stage->listEnemysStart) {
        if (entry) MakeCustomPosition(*stage, *entry);
    }
    // The last step, so a refused or unreadable file leaves the stage that was open before in
    // place.
    stage_ = std::move(stage);
    return true;
}

bool StageSession::Save(std::string& message) {
    message.clear();
    if (!HasStage()) return false;
    return SaveStageFile(stage_->id, *stage_, message);
}

bool StageSession::SetBackground(int idBg) {
    if (!stage_) return false;
    stage_->idBG = idBg;
    return true;
}

void StageSession::ApplyDefaults(InfoStage& stage) const {
    // Defaults go only into an empty list; a stage with even one point of its own is left as it
    // is.
    if (!helpMapDefaunt || helpMapDefaunt->arrInfoPosSpawn.empty() || !stage.arrInfoPosSpawn.empty()) return;
    for (const auto& point : helpMapDefaunt->arrInfoPosSpawn) {
        if (point) stage.arrInfoPosSpawn.push_back(CopyPoint(*point));
    }
}

void MakeCustomPosition(const InfoStage& stage, InfoEnemyWave& entry) {
    if (entry.indexPosition < 0) return;
    // The entry names a spawn point by id; this gives that point's place in the list, negative
    // when no point has the id.
    const int index = stage.GetIndexPosSpawn(entry.indexPosition);
    if (index >= 0 && stage.arrInfoPosSpawn[static_cast<size_t>(index)]) {
        const InfoPosSpawn& point = *stage.arrInfoPosSpawn[static_cast<size_t>(index)];
        // A new record, so moving the unit afterwards does not move the spawn point or other units
        // that named it.
        auto custom = std::make_shared<InfoPosSpawn>();
        custom->type = point.type;
        custom->pos = point.pos;
        custom->sizeRd = point.sizeRd;
        custom->sizeRdHalf = Vector2{point.sizeRd.x / 2.0f, point.sizeRd.y / 2.0f};
        entry.infoPosSpawnCustom = custom;
    } else if (!entry.infoPosSpawnCustom) {
        entry.infoPosSpawnCustom = std::make_shared<InfoPosSpawn>();
        entry.infoPosSpawnCustom->type = 1;
    }
    // Cleared last, since the lookup above needs it. A second call on the same entry then returns
    // at once and keeps a position edited in between.
    entry.indexPosition = -1;
}

std::shared_ptr<InfoPosSpawn> StageSession::AddSpawnPoint(int id, int type) {
    if (!stage_) return nullptr;
    auto point = std::make_shared<InfoPosSpawn>();
    point->id = id;
    point->type = type;
    point->sizeRd = Vector2{1.0f, 1.0f};
    stage_->arrInfoPosSpawn.push_back(point);
    return point;
}

std::shared_ptr<InfoEnemyWave> StageSession::AddStartUnit(int idUnit) {
    if (!stage_) return nullptr;
    auto entry = NewStartEntry(idUnit, Vector3{});
    stage_->listEnemysStart.push_back(entry);
    return entry;
}

std::shared_ptr<InfoEnemyWave> StageSession::AddBase(int idSkin) {
    if (!stage_) return nullptr;
    auto entry = NewStartEntry(kBaseUnit, Vector3{kBaseX, kBaseY, 0.0f});
    entry->idSkin = idSkin;
    stage_->listEnemysStart.push_back(entry);
    return entry;
}

std::shared_ptr<InfoDoor> StageSession::AddDoor(int type) {
    if (!stage_) return nullptr;
    auto door = std::make_shared<InfoDoor>();
    door->type = type;
    door->size = Vector2{0.5f, 0.5f};
    stage_->listDoor.push_back(door);
    return door;
}

bool StageSession::HasSpawnPoint(int id) const {
    return stage_ && stage_->GetIndexPosSpawn(id) >= 0;
}

std::shared_ptr<InfoPosSpawn> StageSession::RemoveSpawnPoint(int id) {
    if (!stage_) return nullptr;
    const int index = stage_->GetIndexPosSpawn(id);
    if (index < 0) return nullptr;
    // Taken before the erase, so the caller still holds the record once the list has dropped it.
    auto point = stage_->arrInfoPosSpawn[static_cast<size_t>(index)];
    stage_->arrInfoPosSpawn.erase(stage_->arrInfoPosSpawn.begin() + index);
    return point;
}

}  // namespace harrow
