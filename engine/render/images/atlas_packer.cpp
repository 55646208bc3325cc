/*
 * Tracks the free part of a page as a skyline of segments, each holding the first free row below a
 * run of columns. Insert tries the rectangle at the left end of every segment through FitAt, picks
 * a spot and lets Place raise the skyline there. Gaps sealed under a rectangle are not offered
 * again, so insertion order affects how much fits.
 */
#include "engine/render/images/atlas_packer.h"

#include <algorithm>
#include <limits>

namespace harrow {

AtlasPacker::AtlasPacker(int width, int height) : width_(std::max(0, width)), height_(std::max(0, height)) {
    skyline_.push_back({0, 0, width_});
}

int AtlasPacker::FitAt(size_t i, int width, int height) const {
    int x = skyline_[i].x;
    if (x + width > width_) return -1;
    int top = 0;
    int remaining = width;
    for (size_t j = i; remaining > 0; ++j) {
        if (j >= skyline_.size()) return -1;
        // The area must clear the deepest run it spans: over runs with y 10 and 30 it starts at
        // row 30.
        top = std::max(top, skyline_[j].y);
        if (top + height > height_) return -1;
        remaining -= skyline_[j].width;
    }
    return top;
}

std::optional<Vector2Int> AtlasPacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    size_t best = skyline_.size();
    int bestBottom = std::numeric_limits<int>::max();
    int bestTop = 0;
    for (size_t i = 0; i < skyline_.size(); ++i) {
        int top = FitAt(i, width, height);
        if (top >= 0 && top + height < bestBottom) {
            best = i;
            bestBottom = top + height;
            bestTop = top;
        }
    }
    if (best == skyline_.size()) return std::nullopt;
    int x = skyline_[best].x;
    Place(best, x, bestTop, width, height);
    usedArea_ += static_cast<int64_t>(width) * height;
    return Vector2Int{x, bestTop};
}

void AtlasPacker::Place(size_t i, int x, int y, int width, int height) {
    skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(i), Segment{x, y + height, width});
    // Trim the segments now under the new one.
    size_t j = i + 1;
    while (j < skyline_.size()) {
        Segment& s = skyline_[j];
        // A piece 50 wide at x 0 over runs 30 and 40 wide erases the first, then cuts 20 from the
        // second, which now starts at x 50.
        int covered = x + width - s.x;
        if (covered <= 0) break;
        if (covered < s.width) {
            s.x += covered;
            s.width -= covered;
            break;
        }
        skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(j));
    }
    // Merge neighbours of equal height.
    for (size_t k = 0; k + 1 < skyline_.size();) {
        // After a merge k stays put, so three equal runs in a row join into one.
        if (skyline_[k].y == skyline_[k + 1].y) {
            skyline_[k].width += skyline_[k + 1].width;
            skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(k + 1));
        } else {
            ++k;
        }
    }
}

float AtlasPacker::Occupancy() const {
    int64_t area = static_cast<int64_t>(width_) * height_;
    return area > 0 ? static_cast<float>(usedArea_) / static_cast<float>(area) : 0.0f;
}

}  // namespace harrow
