// The base of every node of the saved tree. A node has an id among its siblings and, once loaded, a key
// (the dotted path of ids from its top-level group: "5.1.0") and the id of the saver that holds its entry. Leaves
// read and write their value text through that saver and cache the entry's position after the first access.
// Nodes are owned by their parent group (shared, so that owners may keep typed handles to their children).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harrow {

class DataSaver;
class FunData;

using FunDataList = std::vector<std::shared_ptr<FunData>>;

class FunData {
public:
    explicit FunData(int id) : mId(id) {}
    virtual ~FunData() = default;
    FunData(const FunData&) = delete;
    FunData& operator=(const FunData&) = delete;

    const std::string& Key() const { return mKey; }
    int Id() const { return mId; }
    // The cached entry position; -1 when none is cached or the saver's entries moved since.
    int Index() const;
    // The registered saver that holds this node's entry, or nullptr.
    harrow::DataSaver* DataSaver() const;

    // A leaf has no children: nullptr.
    virtual const FunDataList* Children() const { return nullptr; }
    virtual void Load(const std::string& baseKey, const std::string& saverId);
    virtual void PostLoad() {}
    // Writes the text into this node's saver entry; a failure is logged and the write is dropped.
    virtual void SetStringValue(std::string_view text);
    // The text of this node's saver entry, or none when it has none.
    virtual std::optional<std::string> GetStringValue();
    virtual void ClearIndex() { mIndex = -1; }
    virtual void OnApplicationPaused(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void Reload(bool clearIndex) {
        if (clearIndex) mIndex = -1;
    }
    virtual void Reset() = 0;
    // Writes a pending change into the saver's list; true when it wrote.
    virtual bool Stage() = 0;
    // Has a cached entry and holds its default, so its entry could be dropped.
    virtual bool Cleanable() = 0;

protected:
    // Keeps a stored text that did not read outside the saver's list, so that staging the default in its place
    // loses nothing; gives the store key it is kept under.
    std::string KeepUnreadable(const std::string& text) const;
    // A cached position is kept only while the saver's entries have not moved (removals renumber them).
    void DropStaleIndex(const harrow::DataSaver& saver);

    int mId;
    std::string mKey;
    int mIndex = -1;
    std::string mSaverIdString;
    uint64_t mIndexGeneration = 0;
};

}  // namespace harrow
