// The catalog and its locators, and the counted loads of single assets that share one read of each file.
#include "engine/assets/asset_system.h"

#include <cctype>

#include "engine/assets/asset_store.h"
#include "engine/assets/resources.h"
#include "engine/scene/loop.h"

namespace harrow {
namespace {

AssetStore& S() {
    return AssetStore::Get();
}

// The queue is swapped out first, so a step that calls Later adds to a fresh list, which runs on
// the next pass, and cannot disturb the vector being walked here.
void RunPending() {
    std::vector<std::function<void()>> steps;
    steps.swap(S().pending);
    for (auto& step : steps) step();
}

// Built from the type and the path, not from the key asked for, so loads by GUID, address or label
// share one entry. The same path loaded as two types gets two entries.
std::string EntryKey(const ResourceLocation& location) {
    return std::string(location.resourceType.name()) + "\n" + location.internalId;
}

std::shared_ptr<ResourceLocator> Catalog() {
    for (const auto& locator : S().locators) {
        if (locator->LocatorId() == AssetSystem::kCatalogId) return locator;
    }
    auto catalog = std::make_shared<ResourceLocator>(AssetSystem::kCatalogId);
    // Put in front even when other locators were added earlier, because FirstLocation takes the
    // first match in list order.
    S().locators.insert(S().locators.begin(), catalog);
    return catalog;
}

// The last claim gone frees the asset; loads still waiting on it end as released.
void Drop(const std::string& key) {
    auto found = S().entries.find(key);
    // With two claims the first release leaves 1 and returns; the second reaches 0 and goes on to
    // erase the entry. A key with no entry is ignored.
    if (found == S().entries.end() || --found->second.claims > 0) return;
    std::vector<std::function<void()>> waiting;
    // The callbacks are moved out before the erase, which would destroy them with the entry. They
    // run last because they look the key up again and may start new loads.
    waiting.swap(found->second.waiting);
    S().entries.erase(found);
    for (auto& done : waiting) done();
}

// Reads the asset once for every claim waiting on it; a claim given up meanwhile gets nothing.
void Read(const LocationPtr& location) {
    std::string key = EntryKey(*location);
    auto found = S().entries.find(key);
    // The entry is gone when its claims were all released before this step ran, so the file is not
    // read.
    if (found == S().entries.end()) return;
    std::string error;
    ++S().reads;
    std::shared_ptr<Object> asset = Resources::LoadUncached(location->resourceType, location->internalId, error);
    AssetStore::Entry& entry = found->second;
    entry.loading = false;
    entry.asset = asset;
    std::vector<std::function<void()>> waiting;
    // From here on the entry reference is not used: a callback may release the last claim, and
    // Drop then erases the entry. That is why the code below finds the key again.
    waiting.swap(entry.waiting);
    for (auto& done : waiting) done();
    // A failed read keeps nothing: the next load tries the file again.
    if (!asset) {
        // While claims remain, the failed entry stays with a null asset and loading false, which
        // is enough for the next Claim to queue another read.
        auto again = S().entries.find(key);
        if (again != S().entries.end() && again->second.claims <= 0) S().entries.erase(again);
    }
}

// Completes the claim from its entry: released, failed or with the asset.
std::function<void()> FinishClaim(const std::shared_ptr<AsyncOperation>& op, const std::string& key,
                                  const LocationPtr& location, AssetSystem::Wrapper wrap) {
    // Held weakly, so a waiting callback does not keep an abandoned operation alive. The asset is
    // looked up when the callback runs, since the entry is usually still empty when the callback
    // is made.
    return [weak = std::weak_ptr<AsyncOperation>(op), key, location, wrap] {
        std::shared_ptr<AsyncOperation> self = weak.lock();
        if (!self) return;
        if (self->Released()) {
            self->Complete({}, false, "released before the load of '" + location->internalId + "' completed");
            return;
        }
        auto found = S().entries.find(key);
        Object* asset = found == S().entries.end() ? nullptr : found->second.asset.get();
        if (asset) {
            self->Complete(wrap(asset), true);
        } else {
            // wrap(nullptr) still yields the result type the handle expects, holding a null
            // reference.
            self->Complete(wrap(nullptr), false, "cannot load '" + location->internalId + "'");
        }
    };
}

// Counts the claim at once and ties its release to Drop, then waits for the asset. Two loads of
// one asset before the read give claims 2 and two waiting callbacks, but only the first finds
// loading false and queues a read, which completes both.
void Claim(const std::shared_ptr<AsyncOperation>& op, const LocationPtr& location, AssetSystem::Wrapper wrap) {
    std::string key = EntryKey(*location);
    AssetStore::Entry& entry = S().entries[key];
    ++entry.claims;
    op->onRelease = [key] { Drop(key); };
    std::function<void()> finish = FinishClaim(op, key, location, std::move(wrap));
    if (entry.asset) {
        // Even an asset already held completes through Later, so the caller has time to attach to
        // the handle first.
        AssetStore::Later(finish);
        return;
    }
    entry.waiting.push_back(finish);
    if (entry.loading) return;
    entry.loading = true;
    // Takes two passes of RunPending: the first reports 0.5, the second reads the file and
    // completes the claims.
    AssetStore::Later([op, location] {
        op->SetProgress(0.5f);
        AssetStore::Later([location] { Read(location); });
    });
}

}  // namespace

AssetStore& AssetStore::Get() {
    static AssetStore store;
    return store;
}

void AssetStore::Later(std::function<void()> step) {
    // The hook is installed on first use; Reset leaves it set, so it is not added twice.
    if (!S().hook) S().hook = Loop::AddHook(LoopPhase::Input, RunPending);
    S().pending.push_back(std::move(step));
}

LocationPtr AssetStore::FirstLocation(const std::string& key, std::type_index type) {
    for (const auto& locator : S().locators) {
        std::vector<LocationPtr> found;
        // Locate returns true only for a non-empty list, so front() is valid.
        if (locator->Locate(key, type, found)) return found.front();
    }
    return nullptr;
}

// Results are joined as they come: a location known to two locators appears twice.
std::vector<LocationPtr> AssetStore::AllLocations(const std::string& key, std::type_index type) {
    std::vector<LocationPtr> all;
    for (const auto& locator : S().locators) {
        std::vector<LocationPtr> some;
        if (locator->Locate(key, type, some)) all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

std::vector<std::string> ResourceLocator::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, locations] : keys_) keys.push_back(key);
    return keys;
}

bool ResourceLocator::Locate(const std::string& key, std::type_index type, std::vector<LocationPtr>& locations) const {
    // Earlier contents are discarded, so callers cannot gather several keys into one vector by
    // repeated calls.
    locations.clear();
    for (const auto& [k, list] : keys_) {
        if (k != key) continue;
        for (const LocationPtr& l : list) {
            if (type == typeid(void) || l->resourceType == type) locations.push_back(l);
        }
    }
    return !locations.empty();
}

// A key seen before gains another location, which is how one label covers many assets. A linear
// list is used rather than a sorted map so that Keys() keeps the order of adding.
void ResourceLocator::Add(const std::string& key, const LocationPtr& location) {
    for (auto& [k, list] : keys_) {
        if (k == key) {
            list.push_back(location);
            return;
        }
    }
    keys_.push_back({key, {location}});
}

// All keys share one location object: a GUID, an address and two labels make four catalog
// additions. The primary key is the address, or the GUID when the address is empty.
LocationPtr AssetSystem::Register(const std::string& guid, const std::string& address, const std::string& path,
                                  std::type_index type, const std::vector<std::string>& labels) {
    auto location = std::make_shared<ResourceLocation>(ResourceLocation{path, address.empty() ? guid : address, type});
    std::shared_ptr<ResourceLocator> catalog = Catalog();
    catalog->Add(guid, location);
    if (!address.empty()) catalog->Add(address, location);
    for (const std::string& label : labels) catalog->Add(label, location);
    return location;
}

void AssetSystem::AddResourceLocator(std::shared_ptr<ResourceLocator> locator) {
    S().locators.push_back(std::move(locator));
}

const std::vector<std::shared_ptr<ResourceLocator>>& AssetSystem::ResourceLocators() {
    return S().locators;
}

bool AssetSystem::IsGuid(const std::string& text) {
    std::string_view t = text;
    if (t.size() >= 2 && t.front() == '{' && t.back() == '}') t = t.substr(1, t.size() - 2);
    std::string digits;
    for (size_t i = 0; i < t.size(); ++i) {
        // Hyphens are skipped only at these places in a 36-character text, counted after the
        // braces are removed: 36 less 4 leaves the 32 digits required. Any other hyphen fails the
        // hex test below.
        if (t[i] == '-' && (i == 8 || i == 13 || i == 18 || i == 23) && t.size() == 36) continue;
        if (!std::isxdigit(static_cast<unsigned char>(t[i]))) return false;
        digits += t[i];
    }
    return digits.size() == 32;
}

std::shared_ptr<AsyncOperation> AssetSystem::Load(std::type_index type, const std::string& key,
                                                  const LocationPtr& location, Wrapper wrap) {
    auto op = std::make_shared<AsyncOperation>();
    // A given location wins and the key is then not looked up. Otherwise the key is resolved now,
    // not when the read runs.
    LocationPtr where = location ? location : AssetStore::FirstLocation(key, type);
    if (!where) {
        AssetStore::Later(
            [op, key, wrap] { op->Complete(wrap(nullptr), false, "no asset has the key '" + key + "'"); });
        return op;
    }
    Claim(op, where, std::move(wrap));
    return op;
}

AsyncOperationHandleAny AssetSystem::StartOperation(std::shared_ptr<AsyncOperation> op, std::function<void()> execute) {
    // Runs before the handle exists, so an operation that completes inside execute is returned
    // already complete.
    if (execute) execute();
    return AsyncOperationHandleAny(std::move(op));
}

int AssetSystem::HeldAssetCount() {
    int held = 0;
    // Entries still loading, or kept after a failed read, have no asset and count 0.
    for (const auto& [key, entry] : S().entries) held += entry.asset ? 1 : 0;
    return held;
}

int AssetSystem::ReadCount() {
    return S().reads;
}

void AssetSystem::Reset() {
    AssetStore& s = S();
    s.locators.clear();
    s.entries.clear();
    s.pending.clear();
    s.instances.clear();
    s.reads = 0;
}

}  // namespace harrow
