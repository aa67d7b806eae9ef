#pragma once

#include <cstdint>
#include <vector>

namespace LevelEditor::DataTypes {

/// The lava flags of one road on the lava grid: `Columns` across the road (left to right) by
/// `Rows` along it. Always rectangular.
class LavaGrid {
public:
    LavaGrid() = default;
    /// A grid of the given size with no flag set; negative sizes count as 0.
    LavaGrid(std::int32_t columns, std::int32_t rows);

    std::int32_t Columns() const { return _columns; }
    std::int32_t Rows() const { return _rows; }
    /// Whether the cell is lava; false outside the grid.
    bool IsSet(std::int32_t column, std::int32_t row) const;
    /// Marks the cell; std::out_of_range outside the grid.
    void Set(std::int32_t column, std::int32_t row, bool isLava = true);
    /// Whether any cell is lava.
    bool Any() const;

    bool operator==(const LavaGrid&) const = default;

private:
    bool Contains(std::int32_t column, std::int32_t row) const;

    std::int32_t _columns = 0;
    std::int32_t _rows = 0;
    std::vector<bool> _flags; // column-major
};

} // namespace LevelEditor::DataTypes
