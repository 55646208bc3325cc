/*
 * Holds the layout, countdown and random-pick helpers shared across the game. The two list
 * builders both draw from a shrinking list of indices, which is what keeps an index from being
 * used twice.
 */
#include "game/config/config_method.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/text/text.h"
#include "engine/render/images/sprite.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/config/config_gp.h"

namespace harrow {

// The rectangle must overlap the map: x from 50 to 80 is cut to 50 to 60, but 70 to 80 would
// become the reversed range 70 to 60.
Vector2 ConfigMethod::GetRandomInBattle(float xMin, float xMax, float yMin, float yMax) {
    float x = Random::Range(std::max(xMin, ConfigGP::xMinMap), std::min(xMax, ConfigGP::xMaxMap));
    float y = Random::Range(std::max(yMin, ConfigGP::yMinMap), std::min(yMax, ConfigGP::yMaxMap));
    return {x, y};
}

// Expects timeS >= 0; 75 gives "01:15". The shared buffer is copied on return, so a later call
// doesn't change a string already handed out.
std::string ConfigMethod::GetTime(int timeS) {
    static std::string builder;
    builder.clear();
    if (timeS < 600) builder += "0";
    builder += IntText(timeS / 60);
    builder += ":";
    if (timeS % 60 <= 9) builder += "0";
    builder += IntText(timeS % 60);
    return builder;
}

// Starts from all indices and removes random ones until indexGet are left, which keeps the order
// ascending: length 5 and indexGet 2 means 3 removals. An indexGet of length or more returns the
// whole list.
std::optional<std::vector<int>> ConfigMethod::GetListRd(int length, int indexGet) {
    if (length <= 0) return std::nullopt;
    std::vector<int> list(static_cast<size_t>(length));
    for (int i = 0; i < length; i++) list[static_cast<size_t>(i)] = i;
    if (indexGet < length) {
        // A negative indexGet would ask for more removals than there are entries.
        int removals = length - std::max(indexGet, 0);
        for (int i = 0; i < removals; i++) {
            // Relies on the integer Range leaving out its upper bound; at == size would erase past
            // the end.
            int at = Random::Range(0, static_cast<int>(list.size()));
            list.erase(list.begin() + at);
        }
    }
    return list;
}

// Visits the slots in random order, giving each a draw from 0 to what remains, and the last one
// the rest. With sl 10 and soPhan 3, draws of 4 and then 6 use everything up, so the loop stops
// and the third slot keeps its initial 0.
std::optional<std::vector<int>> ConfigMethod::GetListChiaRd(int sl, int soPhan) {
    if (soPhan <= 0) return std::nullopt;
    std::vector<int> result(static_cast<size_t>(soPhan), 0);
    std::vector<int> free(static_cast<size_t>(soPhan));
    for (int i = 0; i < soPhan; i++) free[static_cast<size_t>(i)] = i;
    int remaining = sl;
    for (int k = soPhan - 1; k >= 0; k--) {
        if (k == 0) {
            result[static_cast<size_t>(free.front())] = remaining;
            break;
        }
        int p = Random::Range(0, static_cast<int>(free.size()));
        int slot = free[static_cast<size_t>(p)];
        free.erase(free.begin() + p);
        int a = Random::Range(0, remaining + 1);
        result[static_cast<size_t>(slot)] = a;
        remaining -= a;
        if (remaining <= 0) break;
    }
    return result;
}

namespace {

void SetLocalX(Transform& t, float x) {
    Vector3 p = t.LocalPosition();
    t.SetLocalPosition({x, p.y, p.z});
}

}  // namespace

void ConfigMethod::CenterTextAndIcon(float center, Text& label, Image* icon, int type) {
    float textWidth = label.PreferredSize().x;
    if (!icon) {
        SetLocalX(label.GetTransform(), center);
        return;
    }
    const Sprite* sprite = icon->sprite.TryGet();
    float iconWidth = (sprite ? sprite->ReferenceSize().x : 0.0f) * icon->GetTransform().LocalScale().x;
    // Left edge of the pair; each element is then placed by its middle. With center 0, text 100
    // wide and icon 40, start is -70: type 1 puts the text at -20 and the icon at 50, type 2 the
    // icon at -50 and the text at 20.
    float start = center - (textWidth + iconWidth) / 2.0f;
    if (type == 1) {
        SetLocalX(label.GetTransform(), start + textWidth / 2.0f);
        SetLocalX(icon->GetTransform(), start + textWidth + iconWidth / 2.0f);
    } else if (type == 2) {
        SetLocalX(icon->GetTransform(), start + iconWidth / 2.0f);
        SetLocalX(label.GetTransform(), start + iconWidth + textWidth / 2.0f);
    }
}

}  // namespace harrow
