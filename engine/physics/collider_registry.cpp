/*
 * Keeps a Box2D dynamic tree in step with the live box colliders, so a query need not test each of
 * them in turn. Add and Remove tie together an entry, a tree proxy whose user data is the entry's
 * index, and the slot number stored in the box itself. Moving boxes do not report here; Candidates
 * first runs Refresh, which re-reads bounds only when a change counter differs from the one last
 * seen.
 */
#include "engine/physics/collider_registry.h"

#include <box2d/b2_dynamic_tree.h>

#include <cstdint>

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"

namespace harrow {

struct ColliderRegistry::Tree {
    b2DynamicTree tree;
};

namespace {

b2AABB ToAabb(const WorldBox& b) {
    b2AABB a;
    a.lowerBound = {b.center.x - b.half.x, b.center.y - b.half.y};
    a.upperBound = {b.center.x + b.half.x, b.center.y + b.half.y};
    return a;
}

// The tree carries an index, not a pointer to the entry, because entries_ may reallocate as it
// grows.
void* SlotTag(int slot) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(slot));
}

int SlotOf(void* tag) {
    return static_cast<int>(reinterpret_cast<intptr_t>(tag));
}

}  // namespace

ColliderRegistry& ColliderRegistry::Get() {
    static ColliderRegistry registry;
    return registry;
}

ColliderRegistry::ColliderRegistry() : tree_(std::make_unique<Tree>()) {}
// Boxes that outlive the registry at process exit must not reach back into it.
ColliderRegistry::~ColliderRegistry() {
    for (Entry& e : entries_) {
        if (e.box) e.box->registrySlot_ = -1;
    }
}

// Adding twice does nothing. Freed slots are taken first, and the indices held by other boxes and
// proxies never shift.
void ColliderRegistry::Add(BoxCollider& box) {
    if (box.registrySlot_ >= 0) return;
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[static_cast<size_t>(slot)];
    e.box = &box;
    e.transform = &box.GetTransform();
    e.bounds = box.Bounds();
    e.proxy = tree_->tree.CreateProxy(ToAabb(e.bounds), SlotTag(slot));
    box.registrySlot_ = slot;
    live_++;
}

void ColliderRegistry::Remove(BoxCollider& box) {
    int slot = box.registrySlot_;
    if (slot < 0) return;
    Entry& e = entries_[static_cast<size_t>(slot)];
    tree_->tree.DestroyProxy(e.proxy);
    // The proxy must be destroyed before this reset loses its id. The null box left behind makes
    // Refresh skip the slot until Add reuses it.
    e = Entry{};
    freeSlots_.push_back(slot);
    box.registrySlot_ = -1;
    live_--;
}

void ColliderRegistry::Refresh() {
    uint64_t moves = Transform::ChangeCount();
    if (moves == seenTransformChanges_ && boxChanges_ == seenBoxChanges_) return;
    seenTransformChanges_ = moves;
    seenBoxChanges_ = boxChanges_;
    // A crowd's boxes lie far apart in memory: ask for the boxes and transforms a few entries ahead.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (i + kAhead < entries_.size() && entries_[i + kAhead].box) {
            __builtin_prefetch(entries_[i + kAhead].box);
            __builtin_prefetch(entries_[i + kAhead].transform);
        }
        // Parent() has to read the transform, so this runs four entries after the prefetch that
        // asked for it: at i = 0 it handles entry 4, while entry 8 is requested above.
        if (i + kAhead / 2 < entries_.size() && entries_[i + kAhead / 2].box)
            __builtin_prefetch(entries_[i + kAhead / 2].transform->Parent());
        Entry& e = entries_[i];
        if (!e.box) continue;
        WorldBox now = e.box->Bounds();
        if (now.center == e.bounds.center && now.half == e.bounds.half) continue;
        // Box2D stretches the stored box along this displacement, so a box that keeps moving the
        // same way needs fewer reinsertions.
        b2Vec2 displacement{now.center.x - e.bounds.center.x, now.center.y - e.bounds.center.y};
        e.bounds = now;
        tree_->tree.MoveProxy(e.proxy, ToAabb(now), displacement);
    }
}

// Appends to `out` without clearing it; that is left to the caller.
void ColliderRegistry::Candidates(const WorldBox& area, std::vector<Candidate>& out) {
    Refresh();
    struct Collect {
        const ColliderRegistry& registry;
        const b2AABB& area;
        std::vector<Candidate>& out;
        bool QueryCallback(int32 proxy) {
            const Entry& e = registry.entries_[static_cast<size_t>(SlotOf(registry.tree_->tree.GetUserData(proxy)))];
            // The tree holds enlarged bounds; the exact test follows in the caller, this only trims the list.
            if (b2TestOverlap(ToAabb(e.bounds), area)) out.push_back({e.box, e.bounds});
            // True keeps the query going; false would end it at this proxy.
            return true;
        }
    };
    b2AABB aabb = ToAabb(area);
    Collect collect{*this, aabb, out};
    tree_->tree.Query(&collect, aabb);
}

}  // namespace harrow
