// Read-ahead for passes over lists of component handles. Reaching a component through a Ref is a chain of
// dependent loads (the handle's core, the component, its object); when a pass over a crowd misses the cache at
// every link, the misses queue one behind the other. Called at each place of such a pass, these start every link
// of the components a few places ahead, one link further the nearer a component comes, so that the misses of
// neighbouring components overlap. They read only live objects and change nothing; a prefetch never faults.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace harrow {

// How far ahead of the pass each link is started.
inline constexpr int kReadAheadCore = 8;
inline constexpr int kReadAheadTarget = 4;
inline constexpr int kReadAheadOwner = 2;

inline void PrefetchLines(const void* p, int lines = 1) {
    for (int l = 0; l < lines; ++l) __builtin_prefetch(static_cast<const char*>(p) + l * 64);
}

// The handle `ahead` places further along a pass at `index` walking by `direction` (+1 or -1), or null past an end.
template <class T>
const Ref<T>* RefAhead(const std::vector<Ref<T>>& list, int index, int direction, int ahead) {
    const int k = index + ahead * direction;
    return k >= 0 && k < static_cast<int>(list.size()) ? &list[static_cast<size_t>(k)] : nullptr;
}

// Starts the core, the component's first `lines` cache lines and its object, each at its distance ahead.
template <class T>
void ReadAheadComponents(const std::vector<Ref<T>>& list, int index, int direction, int lines = 2) {
    if (const Ref<T>* r = RefAhead(list, index, direction, kReadAheadCore)) PrefetchLines(r->Core().get());
    if (const Ref<T>* r = RefAhead(list, index, direction, kReadAheadTarget)) {
        if (const T* c = r->TryGet()) PrefetchLines(c, lines);
    }
    if (const Ref<T>* r = RefAhead(list, index, direction, kReadAheadOwner)) {
        if (const T* c = r->TryGet()) PrefetchLines(&c->Owner(), 3);
    }
}

}  // namespace harrow
