/*
 * Passes lifecycle calls to the children and moves their pending changes towards the saver. Save
 * stages the whole subtree at once, while StageAsync spreads the leaves over frames and SaveAsync
 * asks the saver to save when that is done. Load must come before saving or cleaning, because it
 * sets the saver id by which the saver is looked up. CleanData removes stored defaults of direct
 * children and then drops the cached positions.
 */
#include "framework/data/nodes/data_group.h"

#include "engine/core/log.h"
#include "framework/data/savers/data_saver_container.h"

namespace harrow {

bool DataGroup::CheckExistedID(int id) const {
    for (const auto& child : mChildren) {
        if (child->Id() == id) {
            Log::Error("ID " + std::to_string(id) + " is aldready exited!");
            return true;
        }
    }
    return false;
}

void DataGroup::RemoveData(int id) {
    for (size_t i = 0; i < mChildren.size(); i++) {
        if (mChildren[i]->Id() == id) {
            mChildren.erase(mChildren.begin() + static_cast<std::ptrdiff_t>(i));
            // No child is left to report the removal, so the flag makes the next Stage return true
            // and Save go on to the saver.
            mChanged = true;
            return;
        }
    }
}

void DataGroup::Load(const std::string& baseKey, const std::string& saverId) {
    // The group's own key must be set first, since the children build theirs on it: group 5 at the
    // top gets "5" and its child 1 gets "5.1".
    FunData::Load(baseKey, saverId);
    for (const auto& child : mChildren) child->Load(mKey, saverId);
}

void DataGroup::PostLoad() {
    for (const auto& child : mChildren) child->PostLoad();
}

void DataGroup::ClearIndex() {
    for (const auto& child : mChildren) child->ClearIndex();
}

void DataGroup::OnApplicationPaused(bool paused) {
    for (const auto& child : mChildren) child->OnApplicationPaused(paused);
}

void DataGroup::OnApplicationQuit() {
    for (const auto& child : mChildren) child->OnApplicationQuit();
}

void DataGroup::Reload(bool clearIndex) {
    if (clearIndex) mIndex = -1;
    for (const auto& child : mChildren) child->Reload(clearIndex);
}

void DataGroup::Reset() {
    for (const auto& child : mChildren) child->Reset();
}

bool DataGroup::Stage() {
    bool staged = mChanged;
    // The call stands left of the ||, so each child is staged even after an earlier one returned
    // true; swapped, the rest would be skipped.
    for (const auto& child : mChildren) staged = child->Stage() || staged;
    mChanged = false;
    return staged;
}

bool DataGroup::Cleanable() {
    for (const auto& child : mChildren) {
        if (child->Cleanable()) return true;
    }
    return false;
}

void DataGroup::Save(bool /*force*/) {
    // Without a staged change the saver is not called, whatever the argument says.
    if (!Stage()) return;
    if (harrow::DataSaver* saver = DataSaver()) saver->Save(false);
}

void DataGroup::StageAsync(std::function<void()> onCompleted) {
    if (mIsStagging) return;
    Routines::Start(IEStageAsync(GetDescendant(), std::move(onCompleted)));
}

void DataGroup::SaveAsync(std::function<void()> onCompleted) {
    // The id is copied and the saver looked up again at the end, as staging takes several frames
    // and the registration may change meanwhile.
    std::string saverId = mSaverIdString;
    StageAsync([saverId, onCompleted = std::move(onCompleted)] {
        if (harrow::DataSaver* saver = DataSaverContainer::GetSaver(saverId)) saver->Save(false);
        if (onCompleted) onCompleted();
    });
}

// Both parameters are taken by value because they must outlive the caller across the suspensions.
// Leaves are staged directly, so the mChanged flags of the groups above them stay set until a
// Stage call.
Routine DataGroup::IEStageAsync(FunDataList leaves, std::function<void()> onCompleted) {
    mIsStagging = true;
    for (const auto& leaf : leaves) {
        leaf->Stage();
        co_await NextFrame{};
    }
    // The flag is still set while the callback runs, so a staging of this group requested from it
    // is ignored.
    if (onCompleted) onCompleted();
    mIsStagging = false;
}

FunDataList DataGroup::GetDescendant(const std::shared_ptr<FunData>& root) {
    const FunDataList* children = root->Children();
    // A nested group without children is listed like a leaf.
    if (!children || children->empty()) return {root};
    FunDataList leaves;
    for (const auto& child : *children) {
        FunDataList below = GetDescendant(child);
        leaves.insert(leaves.end(), below.begin(), below.end());
    }
    return leaves;
}

// A group without children has nothing to stage, so it lists nothing rather than itself.
FunDataList DataGroup::GetDescendant() const {
    FunDataList leaves;
    for (const auto& child : mChildren) {
        FunDataList below = GetDescendant(child);
        leaves.insert(leaves.end(), below.begin(), below.end());
    }
    return leaves;
}

std::string DataGroup::GetJsonData() const {
    harrow::DataSaver* saver = DataSaver();
    return saver ? saver->GetCurrentData() : std::string();
}

std::string DataGroup::GetSavedData() const {
    harrow::DataSaver* saver = DataSaver();
    return saver ? saver->GetSavedData() : std::string();
}

std::vector<int> DataGroup::GetCleanableIndexes() {
    std::vector<int> positions;
    for (const auto& child : mChildren) {
        // Index gives -1 for an outdated position, so entries that have moved since are left out
        // rather than removed by mistake.
        if (child->Index() != -1 && child->Cleanable()) positions.push_back(child->Index());
    }
    return positions;
}

void DataGroup::CleanData() {
    std::vector<int> positions = GetCleanableIndexes();
    if (positions.empty()) return;
    // Positions go over in one call, since removing them one by one would renumber those still
    // waiting.
    if (harrow::DataSaver* saver = DataSaver()) saver->RemoveKeys(positions);
    // The saver's removal also invalidates the cached positions of every other node on it.
    ClearIndex();
}

}  // namespace harrow
