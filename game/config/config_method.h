// Small helpers that battle, AI, combat, home and editor code call everywhere: the null test that does not
// treat a destroyed object as null, random placement inside the map, the countdown text and random index
// lists. Owned by the battle configuration; main thread only (GetTime shares one text buffer).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace harrow {

class Image;
class Text;

class ConfigMethod {
public:
    ConfigMethod() = delete;

    // True only for a handle that was never set: a destroyed but still referenced object is not null here.
    static bool IsReallyNull(const RefBase& ref) { return ref.IsReallyNull(); }
    template <class T>
    static bool IsReallyNull(const std::shared_ptr<T>& record) {
        return record == nullptr;
    }
    template <class T>
    static bool IsReallyNull(const T* object) {
        return object == nullptr;
    }

    // A uniform point of the rectangle clipped to the map bounds, both ends included.
    static Vector2 GetRandomInBattle(float xMin, float xMax, float yMin, float yMax);
    // "mm:ss" with leading zeros; minutes are not capped (3600 gives "60:00").
    static std::string GetTime(int timeS);
    // min(indexGet, length) distinct indices of [0, length), ascending; none (not empty) for length <= 0.
    static std::optional<std::vector<int>> GetListRd(int length, int indexGet);
    // sl split at random over soPhan slots; the parts are never negative for sl >= 0 and sum to sl. None for
    // soPhan <= 0.
    static std::optional<std::vector<int>> GetListChiaRd(int sl, int soPhan);
    // Lays a label and an optional icon side by side around `center` (the parent's local x): type 1 puts the
    // text first, type 2 the icon first; without an icon the label is centred; any other type changes nothing.
    static void CenterTextAndIcon(float center, Text& label, Image* icon, int type);
};

}  // namespace harrow
