// The live boxes that the queries of Physics search, kept in a dynamic tree of their world bounds. Boxes join
// when enabled and leave when disabled; the bounds are refreshed, before a query, whenever any transform or box
// changed since the last one, so a query always reads current positions. Used only inside engine/physics.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/box_sweep.h"

namespace harrow {

class BoxCollider;
class Transform;

class ColliderRegistry {
public:
    static ColliderRegistry& Get();
    ~ColliderRegistry();

    void Add(BoxCollider& box);
    void Remove(BoxCollider& box);
    // A box's own offset or size changed.
    void MarkChanged() { boxChanges_++; }

    struct Candidate {
        BoxCollider* box;
        WorldBox bounds;  // where it stands now
    };
    // Every live box whose bounds touch `area`, in no particular order.
    void Candidates(const WorldBox& area, std::vector<Candidate>& out);
    int Count() const { return live_; }

private:
    ColliderRegistry();
    struct Tree;
    struct Entry {
        BoxCollider* box = nullptr;
        // The box's transform, for reading ahead; a component keeps its object for life.
        const Transform* transform = nullptr;
        int proxy = -1;
        WorldBox bounds;
    };

    void Refresh();

    std::unique_ptr<Tree> tree_;
    std::vector<Entry> entries_;
    std::vector<int> freeSlots_;
    int live_ = 0;
    uint64_t boxChanges_ = 0;
    uint64_t seenBoxChanges_ = 0;
    uint64_t seenTransformChanges_ = 0;
};

}  // namespace harrow
