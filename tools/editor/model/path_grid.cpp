#include "tools/editor/model/path_grid.h"

#include <cmath>

namespace harrow {
namespace {

// Cut toward zero, as the grid always was.
int HalfUnits(float v) {
    return static_cast<int>(v * 2.0f);
}

// Grids beyond this many cells a side are a slip of the markers, not a battlefield.
constexpr int kMaxSide = 4000;

}  // namespace

EditorPathGrid::EditorPathGrid(Vector3 origin, int width, int height)
    : origin_(origin), width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height) {
    types_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), kGround);
}

std::optional<EditorPathGrid> EditorPathGrid::CoverMarkers(const GridMarkers& markers) {
    const int l = HalfUnits(markers.left.x);
    const int r = HalfUnits(markers.right.x);
    const int t = HalfUnits(markers.top.y);
    const int b = HalfUnits(markers.bottom.y);
    if (r < l || t < b) return std::nullopt;
    const int width = r - l + 2;
    const int height = t - b + 2;
    if (width > kMaxSide || height > kMaxSide) return std::nullopt;
    const Vector3 origin{0.25f + static_cast<float>(l - 1) * kCellSize, 0.25f + static_cast<float>(b - 1) * kCellSize,
                         0.0f};
    return EditorPathGrid(origin, width, height);
}

EditorPathGrid EditorPathGrid::FromRecord(const PathfindingInBgData& record) {
    const bool sane = record.width >= 0 && record.height >= 0 && record.width <= kMaxSide && record.height <= kMaxSide;
    EditorPathGrid grid(record.originPosition, sane ? record.width : 0, sane ? record.height : 0);
    for (const NodeGirdPathfindingData& node : record.listNode) grid.SetType(node.x, node.y, node.typeNode);
    return grid;
}

int EditorPathGrid::TypeAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return types_[static_cast<size_t>(x) * static_cast<size_t>(height_) + static_cast<size_t>(y)];
}

bool EditorPathGrid::SetType(int x, int y, int type) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    types_[static_cast<size_t>(x) * static_cast<size_t>(height_) + static_cast<size_t>(y)] = type;
    return true;
}

void EditorPathGrid::Clear() {
    types_.assign(types_.size(), kGround);
}

bool EditorPathGrid::CellAt(Vector2 world, int& x, int& y) const {
    const float fx = std::floor((world.x - origin_.x) / kCellSize);
    const float fy = std::floor((world.y - origin_.y) / kCellSize);
    if (fx < 0.0f || fy < 0.0f || fx >= static_cast<float>(width_) || fy >= static_cast<float>(height_)) return false;
    x = static_cast<int>(fx);
    y = static_cast<int>(fy);
    return true;
}

Vector2 EditorPathGrid::CellCentre(int x, int y) const {
    return Vector2{origin_.x + (static_cast<float>(x) + 0.5f) * kCellSize,
                   origin_.y + (static_cast<float>(y) + 0.5f) * kCellSize};
}

PathfindingInBgData EditorPathGrid::ToRecord(const GridMarkers& markers) const {
    PathfindingInBgData record;
    record.leftFindding = markers.left;
    record.rightFindding = markers.right;
    record.topFindding = markers.top;
    record.bottFindding = markers.bottom;
    if (width_ == 0 && height_ == 0 && types_.empty()) return record;
    record.width = width_;
    record.height = height_;
    record.cellSize = kCellSize;
    record.originPosition = origin_;
    record.listNode.reserve(types_.size());
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) record.listNode.push_back(NodeGirdPathfindingData{x, y, TypeAt(x, y)});
    }
    return record;
}

GridMarkers DefaultGridMarkers() {
    return GridMarkers{Vector3{-1.0f, 0.0f, 0.0f}, Vector3{1.0f, 0.0f, 0.0f}, Vector3{0.0f, 1.0f, 0.0f},
                       Vector3{0.0f, -1.0f, 0.0f}};
}

PathfindingInBgData DefaultPathGridRecord() {
    const GridMarkers m = DefaultGridMarkers();
    PathfindingInBgData record;
    record.leftFindding = m.left;
    record.rightFindding = m.right;
    record.topFindding = m.top;
    record.bottFindding = m.bottom;
    return record;
}

}  // namespace harrow
