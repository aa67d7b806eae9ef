/*
 * Keeps the flags in one flat vector, column after column, with both sizes clamped before it is
 * allocated. IsSet and Set each ask Contains first: a read outside the grid answers false, while a
 * write throws. Callers may therefore probe the neighbours of a border cell without checking the
 * range.
 */
#include "editor/lava/lava_grid.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace LevelEditor::DataTypes {

LavaGrid::LavaGrid(std::int32_t columns, std::int32_t rows)
    : _columns(std::max(0, columns)), _rows(std::max(0, rows)),
      _flags(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), false) {}

bool LavaGrid::Contains(std::int32_t column, std::int32_t row) const {
    return column >= 0 && column < _columns && row >= 0 && row < _rows;
}

bool LavaGrid::IsSet(std::int32_t column, std::int32_t row) const {
    // With 4 rows, cell (2, 1) is flag 2 * 4 + 1 = 9.
    return Contains(column, row) && _flags[static_cast<std::size_t>(column) * _rows + row];
}

void LavaGrid::Set(std::int32_t column, std::int32_t row, bool isLava) {
    if (!Contains(column, row))
        throw std::out_of_range("LavaGrid: cell (" + std::to_string(column) + ", " + std::to_string(row) +
                                ") is outside the grid of " + std::to_string(_columns) + " columns and " +
                                std::to_string(_rows) + " rows");
    _flags[static_cast<std::size_t>(column) * _rows + row] = isLava;
}

bool LavaGrid::Any() const { return std::find(_flags.begin(), _flags.end(), true) != _flags.end(); }

} // namespace LevelEditor::DataTypes
