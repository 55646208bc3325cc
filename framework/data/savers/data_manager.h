// The root of a saved tree, a component that holds the top-level groups of one or more savers,
// loads them at start, saves what changed (unforced saves at most once every 10 s of game time) and saves at
// pause (unforced) and quit (forced). The game's player data derives from it; it owns its main groups.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "framework/data/nodes/data_group.h"

namespace harrow {

class DataSaver;

class DataManager : public Component {
public:
    static constexpr float MIN_TIME_BETWEEN_SAVES = 10.0f;

    DataManager() = default;

    // Registers the group under the saver; a duplicate id is logged and registered all the same.
    template <class T>
    std::shared_ptr<T> AddMainDataGroup(std::shared_ptr<T> group, const DataSaver& saver) {
        Register(group, saver);
        return group;
    }

    virtual void Init();
    void Load();
    void PostLoad();
    void Reload(bool clearCache);
    void Save(bool force);
    void Import(const std::string& json);
    // A text resource ("Data/Maps"); the empty text, logged, when there is none.
    static std::string LoadFile(const std::string& path);

    float LastTimeSave() const { return mLastTimeSave; }

protected:
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    using GroupList = std::vector<std::shared_ptr<DataGroup>>;

    void Register(std::shared_ptr<DataGroup> group, const DataSaver& saver);
    template <class F>
    void EachGroup(F&& f) {
        for (auto& [saverId, groups] : mMainGroups) {
            for (auto& group : groups) f(saverId, *group);
        }
    }

    float mLastTimeSave = 0.0f;
    // Saver ids in the order of their first registration.
    std::vector<std::pair<std::string, GroupList>> mMainGroups;
};

}  // namespace harrow
