#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <vector>

namespace harrow {
namespace {

// Every group alive, so that a control asks its parents only while one of them blocks. Constant-initialised,
// so it outlives every group, also those that static holders destroy at exit.
std::vector<const CanvasGroup*> groups;

}  // namespace

CanvasGroup::CanvasGroup() {
    groups.push_back(this);
}

CanvasGroup::~CanvasGroup() {
    std::erase(groups, this);
}

bool CanvasGroup::AnyNotInteractable() {
    return std::any_of(groups.begin(), groups.end(), [](const CanvasGroup* g) { return !g->interactable; });
}

}  // namespace harrow
