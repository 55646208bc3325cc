/*
 * Drives the registered groups, kept in lists by saver id, through loading, staging and saving.
 * Groups are registered before Init, which loads them; later changes live in the nodes until Save
 * stages them and asks the savers concerned to write. Pause and quit notify the groups first and
 * then save.
 */
#include "framework/data/savers/data_manager.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "framework/data/savers/data_saver_container.h"

namespace harrow {

void DataManager::Register(std::shared_ptr<DataGroup> group, const DataSaver& saver) {
    GroupList* list = nullptr;
    for (auto& [saverId, groups] : mMainGroups) {
        if (saverId == saver.IdString()) list = &groups;
    }
    if (!list) list = &mMainGroups.emplace_back(saver.IdString(), GroupList{}).second;
    for (const auto& held : *list) {
        if (held->Id() == group->Id())
            Log::Error("Main Data Group with id " + std::to_string(group->Id()) + " is already existed");
    }
    list->push_back(std::move(group));
}

void DataManager::Init() {
    // Every group is loaded before the first PostLoad runs, so that step can rely on the data of
    // other groups.
    Load();
    PostLoad();
}

void DataManager::Load() {
    // Main groups are the roots of the key tree, hence the empty base key.
    EachGroup([](const std::string& saverId, DataGroup& group) { group.Load("", saverId); });
}

void DataManager::PostLoad() {
    EachGroup([](const std::string&, DataGroup& group) { group.PostLoad(); });
}

void DataManager::Reload(bool clearCache) {
    EachGroup([&](const std::string&, DataGroup& group) { group.Reload(clearCache); });
}

void DataManager::Save(bool force) {
    // The throttle comes first, so that a skipped save costs no walk of the tree.
    if (!force && Time::TimeSinceStart() - mLastTimeSave <= MIN_TIME_BETWEEN_SAVES) return;
    std::vector<std::string> staged;
    // All groups are staged before a saver is asked to write, so a saver shared by several groups
    // already has the changes of each.
    EachGroup([&](const std::string& saverId, DataGroup& group) {
        if (group.Stage()) staged.push_back(saverId);
    });
    for (const std::string& saverId : staged) {
        if (DataSaver* saver = DataSaverContainer::GetSaver(saverId)) saver->Save(false);
    }
    // Nothing new, but an earlier write may have failed: every save tries it again.
    if (staged.empty()) DataSaverContainer::Flush();
    // Only a save that staged something restarts the interval; an idle one does not delay the
    // next.
    if (!staged.empty()) mLastTimeSave = Time::TimeSinceStart();
}

void DataManager::Import(const std::string& json) {
    DataSaverContainer::ImportData(json);
    // The nodes still hold their earlier values after the import; without the reload a later Stage
    // could write those over the imported data.
    Reload(true);
}

std::string DataManager::LoadFile(const std::string& path) {
    if (!Resources::Exists(path, {".json", ".txt"})) {
        Log::Error("File " + path + " not found");
        return {};
    }
    Ref<TextAsset> asset = Resources::LoadText(path);
    if (!asset) {
        Log::Error("File " + path + " not found");
        return {};
    }
    return asset->Text();
}

void DataManager::OnPause(bool paused) {
    EachGroup([&](const std::string&, DataGroup& group) { group.OnApplicationPaused(paused); });
    // This save is not forced, so the throttle still applies, whereas quitting passes true to
    // bypass it.
    if (paused) Save(false);
}

void DataManager::OnQuit() {
    EachGroup([](const std::string&, DataGroup& group) { group.OnApplicationQuit(); });
    Save(true);
}

}  // namespace harrow
