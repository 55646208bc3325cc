// A regular grid of square cells laid over the ground, centred on their world positions; cell (0, 0) is
// centred on originPosition. The grid owns its cells. Used as Grid<GridNode> for path-finding; main thread only.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/vector.h"

namespace harrow {

// A number no grid has had: each grid takes one at its creation and another at each change of a cell, so a
// reader that kept (grid, stamp) knows whether the cells are as it read them.
inline uint64_t NextGridStamp() {
    static uint64_t last = 0;
    return ++last;
}

template <class TGridObject>
class Grid {
public:
    struct OnGridObjectChangedEventArgs {
        int x = 0;
        int y = 0;
    };
    using Factory = std::function<std::unique_ptr<TGridObject>(Grid& grid, int x, int y, int typeNode)>;

    // Every cell is made by the factory with node type 1, x in the outer loop.
    Grid(int pWidth, int pHeight, float pCellSize, Vector3 pOriginPosition, const Factory& factory)
        : width(pWidth < 0 ? 0 : pWidth),
          height(pHeight < 0 ? 0 : pHeight),
          cellSize(pCellSize),
          inverseCellSize(1.0f / pCellSize),
          originPosition(pOriginPosition),
          originPositionNow(Vector3{pCellSize / 2.0f, pCellSize / 2.0f, 0.0f} - pOriginPosition) {
        gridArray.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) gridArray[Slot(x, y)] = factory(*this, x, y, 1);
        }
    }
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    float GetCellSize() const { return cellSize; }
    // No bounds test.
    Vector3 GetWorldPosition(int x, int y) const {
        return Vector3{static_cast<float>(x) * cellSize, static_cast<float>(y) * cellSize, 0.0f} + originPosition;
    }
    // The cell whose centre is nearest along each axis; may lie outside the grid.
    void GetXY(Vector3 worldPosition, int& x, int& y) const {
        x = static_cast<int>(std::floor((worldPosition.x + originPositionNow.x) * inverseCellSize));
        y = static_cast<int>(std::floor((worldPosition.y + originPositionNow.y) * inverseCellSize));
    }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // None outside the grid.
    TGridObject* GetGridObject(int x, int y) const { return Contains(x, y) ? gridArray[Slot(x, y)].get() : nullptr; }
    TGridObject* GetGridObject(Vector3 worldPosition) const {
        int x = 0;
        int y = 0;
        GetXY(worldPosition, x, y);
        return GetGridObject(x, y);
    }
    void SetGridObject(int x, int y, std::unique_ptr<TGridObject> cell) {
        if (!Contains(x, y)) return;
        gridArray[Slot(x, y)] = std::move(cell);
        TriggerGridObjectChanged(x, y);
    }
    void SetGridObject(Vector3 worldPosition, std::unique_ptr<TGridObject> cell) {
        int x = 0;
        int y = 0;
        GetXY(worldPosition, x, y);
        SetGridObject(x, y, std::move(cell));
    }
    void TriggerGridObjectChanged(int x, int y) {
        MarkChanged();
        if (!OnGridObjectChanged.Empty()) OnGridObjectChanged.Raise(this, OnGridObjectChangedEventArgs{x, y});
    }
    // A cell changed without telling the listeners (a cell's silent set-up).
    void MarkChanged() { changeStamp = NextGridStamp(); }

    // Raised on the main thread only, so a plain multicast event serves.
    Event<Grid*, OnGridObjectChangedEventArgs> OnGridObjectChanged;
    int width = 0;
    int height = 0;
    float cellSize = 0.0f;
    float inverseCellSize = 0.0f;
    Vector3 originPosition;
    Vector3 originPositionNow;
    // Cell (x, y) at Slot(x, y), x * height + y.
    std::vector<std::unique_ptr<TGridObject>> gridArray;
    // Renewed by every change made through the grid or its cells' setters.
    uint64_t changeStamp = NextGridStamp();

    // Where cell (x, y) lies in gridArray; no bounds test.
    size_t Slot(int x, int y) const {
        return static_cast<size_t>(x) * static_cast<size_t>(height) + static_cast<size_t>(y);
    }
};

}  // namespace harrow
