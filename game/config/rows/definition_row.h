// What every designer table row shares: an int id first, the row key, and an order by id alone so that a table
// sorts by id. Stage table rows also offer the id through ToolBaseListDefinition, which the editor's lists use.
#pragma once

namespace harrow {

class ToolBaseListDefinition {
public:
    virtual ~ToolBaseListDefinition() = default;
    virtual int ID() const = 0;

protected:
    ToolBaseListDefinition() = default;
    ToolBaseListDefinition(const ToolBaseListDefinition&) = default;
    ToolBaseListDefinition& operator=(const ToolBaseListDefinition&) = default;
};

// -1, 0 or 1 as an integer comparison.
constexpr int CompareIds(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace harrow
