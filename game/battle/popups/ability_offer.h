// How the battle puts an ability offer in front of the player: through the display's ability popup, whose pick
// runs the completion. An empty offer (a world whose abilities are all capped) has nothing to pick from, so the
// pending pick is cleared and the completion runs at once; so it does in a battle without a display.
#pragma once

#include <functional>
#include <vector>

namespace harrow {

// The offer after a stage, or at the start of a run.
void ShowAbilityOffer(const std::vector<int>& ids, std::function<void()> complete);
// The armory's offer; an empty one also resumes the battle, as a pick would.
void ShowArmoryOffer(const std::vector<int>& ids, std::function<void()> complete);

}  // namespace harrow
