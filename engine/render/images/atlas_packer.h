// Places rectangles on one atlas page by the skyline rule (lowest top edge first, then leftmost).
// A pure algorithm: the sprite atlas and the glyph atlas each keep one packer a page.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace harrow {

class AtlasPacker {
public:
    AtlasPacker(int width, int height);

    // The top-left corner of a free width x height area, or nothing when the page has no room.
    std::optional<Vector2Int> Insert(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Share of the page covered by placed rectangles, 0..1.
    float Occupancy() const;

private:
    struct Segment {
        int x;
        int y;
        int width;
    };
    // The top edge of a width-wide area starting at segment i, or -1 when it does not fit.
    int FitAt(size_t i, int width, int height) const;
    void Place(size_t i, int x, int y, int width, int height);

    int width_;
    int height_;
    int64_t usedArea_ = 0;
    // Left to right, covering the page width; y is the lowest free row below each run (y grows downwards).
    std::vector<Segment> skyline_;
};

}  // namespace harrow
