// An inner node of the saved tree. It owns its children in the order they were added, passes every
// lifecycle call down to them, and offers staging over several frames and the removal of stored defaults.
// Subclasses build their children in their constructors with AddData and keep typed handles to them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/routine.h"
#include "framework/data/nodes/fun_data.h"

namespace harrow {

class DataGroup : public FunData {
public:
    explicit DataGroup(int id) : FunData(id) {}

    const FunDataList* Children() const override { return &mChildren; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }

    // Appends the node unless a child has its id (logged); the node is returned either way.
    template <class T>
    std::shared_ptr<T> AddData(std::shared_ptr<T> node) {
        if (!CheckExistedID(node->Id())) mChildren.push_back(node);
        return node;
    }
    template <class T>
    std::shared_ptr<T> AddDataManually(std::shared_ptr<T> node) {
        mChanged = true;
        return AddData(std::move(node));
    }
    bool CheckExistedID(int id) const;

    template <class T>
    std::shared_ptr<T> GetData(int id) const {
        for (const auto& child : mChildren) {
            if (child->Id() == id) return std::dynamic_pointer_cast<T>(child);
        }
        return nullptr;
    }
    // Throws std::out_of_range for a position outside the children.
    template <class T>
    std::shared_ptr<T> GetDataByIndex(int position) const {
        return std::dynamic_pointer_cast<T>(mChildren.at(static_cast<size_t>(position)));
    }
    // Throws std::out_of_range for a group without children.
    template <class T>
    std::shared_ptr<T> GetRandomData() const {
        if (mChildren.empty()) throw std::out_of_range("GetRandomData of a group without children");
        return GetDataByIndex<T>(Random::Range(0, ChildCount()));
    }
    void RemoveData(int id);

    void Load(const std::string& baseKey, const std::string& saverId) override;
    void PostLoad() override;
    void ClearIndex() override;
    void OnApplicationPaused(bool paused) override;
    void OnApplicationQuit() override;
    void Reload(bool clearIndex) override;
    void Reset() override;
    bool Stage() override;
    bool Cleanable() override;

    void Save(bool force);
    // Stages one leaf a frame; ignored, callback and all, while a staging of this group runs.
    void StageAsync(std::function<void()> onCompleted);
    void SaveAsync(std::function<void()> onCompleted);
    bool IsStagging() const { return mIsStagging; }
    static FunDataList GetDescendant(const std::shared_ptr<FunData>& root);
    FunDataList GetDescendant() const;
    std::string GetJsonData() const;
    std::string GetSavedData() const;

    std::vector<int> GetCleanableIndexes();
    void CleanData();

protected:
    FunDataList mChildren;
    bool mIsStagging = false;
    bool mChanged = false;

private:
    // The group lives in the tree for the whole run; the routine holds the leaves it stages.
    Routine IEStageAsync(FunDataList leaves, std::function<void()> onCompleted);
};

}  // namespace harrow
