/*
 * Looks the battle up anew on each call instead of caching it, and rejects keys below 1 before
 * touching it.
 */
#include "game/ai/ai_lookup.h"

#include "game/battle/main_game_play.h"

namespace harrow {

MainGamePlay* FindBattle() {
    return MainGamePlay::Instance.TryGet();
}

BaseUnit* FindUnit(int keyDicMain) {
    if (keyDicMain < 1) return nullptr;
    MainGamePlay* battle = FindBattle();
    return battle ? battle->GetUnitDic(keyDicMain) : nullptr;
}

}  // namespace harrow
