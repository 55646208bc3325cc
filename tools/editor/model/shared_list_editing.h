// Moving and removing records in the editor's lists of shared records, found by identity. Used by the wave and
// world editing rules.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace harrow::list_editing {

template <class T>
int IndexOf(const std::vector<std::shared_ptr<T>>& list, const T& item) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &item) return static_cast<int>(i);
    }
    return -1;
}

// Swaps the record with its neighbour `step` places away; false when either is not in the list.
template <class T>
bool Swap(std::vector<std::shared_ptr<T>>& list, const T& item, int step) {
    const int at = IndexOf(list, item);
    const int other = at + step;
    if (at < 0 || other < 0 || other >= static_cast<int>(list.size())) return false;
    std::swap(list[static_cast<size_t>(at)], list[static_cast<size_t>(other)]);
    return true;
}

template <class T>
bool Remove(std::vector<std::shared_ptr<T>>& list, const T& item) {
    const int at = IndexOf(list, item);
    if (at < 0) return false;
    list.erase(list.begin() + at);
    return true;
}

}  // namespace harrow::list_editing
