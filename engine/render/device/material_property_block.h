// Colour values for one object's material, by the material's property names ("_Color", "_Black"). A driver fills
// the block and hands it to its renderer, which takes the properties its material has. Plain value; main thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"

namespace harrow {

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, Color value) {
        for (auto& [key, colour] : colors_) {
            if (key == name) {
                colour = value;
                return;
            }
        }
        colors_.emplace_back(std::string(name), value);
    }

    std::optional<Color> GetColor(std::string_view name) const {
        for (const auto& [key, colour] : colors_) {
            if (key == name) return colour;
        }
        return std::nullopt;
    }

    void Clear() { colors_.clear(); }

private:
    // A handful of entries: a list beats a map.
    std::vector<std::pair<std::string, Color>> colors_;
};

}  // namespace harrow
