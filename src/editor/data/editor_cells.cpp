/*
 * Keeps a road's grid as a list of rows that grows and shrinks at its end. The row and cell counts
 * are cached, so both row methods finish with Refresh; until then a lookup would still judge by
 * the old counts. Lookups by position and by index all end in the const three-coordinate GetCell,
 * where the range check sits.
 */
#include "editor/data/editor_cells.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace LevelEditor::DataTypes {

using Constants::EditorObjectType;

bool EditorCell::HoldsPlacedObject() const {
    return ObjectType == EditorObjectType::Mob || ObjectType == EditorObjectType::Gem ||
           ObjectType == EditorObjectType::Key;
}

EditorCells::EditorCells(std::int32_t maxX, std::int32_t maxY, ButtonFactory& buttonFactory)
    : _maxX(maxX), _maxY(maxY), _buttonFactory(buttonFactory) {}

void EditorCells::CreateRow() {
    const auto z = static_cast<std::int32_t>(_rows.size());
    std::vector<EditorCell>& row = _rows.emplace_back();
    row.reserve(static_cast<std::size_t>(_maxX * _maxY));
    for (std::int32_t x = 0; x < _maxX; ++x) {
        for (std::int32_t y = 0; y < _maxY; ++y) {
            EditorCell& cell = row.emplace_back();
            cell.GridPosition = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
            if (y != 0) continue;
            cell.Button = &_buttonFactory.Create();
            const Platform::Vector3 position = cell.GridPosition;
            // The listener holds the grid's address and its own copy of the position, so it does
            // not depend on the cell. The grid must stay alive and in place while the button can
            // still call it.
            cell.Button->Pressed.AddListener([this, position] { CellPressed.Invoke(position); });
            cell.Button->PointerEnter.AddListener([this, position] { CellEnter.Invoke(position); });
        }
    }
    Refresh();
}

void EditorCells::RemoveLastRow(const std::function<void(EditorCell&)>& returnCell) {
    if (_rows.empty()) return;
    // The cells are destroyed by the pop below, so the callback must not keep references to them.
    for (EditorCell& cell : _rows.back()) returnCell(cell);
    _rows.pop_back();
    Refresh();
}

void EditorCells::Refresh() {
    _maxZ = static_cast<std::int32_t>(_rows.size());
    _maxIndex = _maxZ * _maxX * _maxY;
}

EditorCell& EditorCells::GetCell(std::int32_t x, std::int32_t y, std::int32_t z) {
    return const_cast<EditorCell&>(std::as_const(*this).GetCell(x, y, z));
}

const EditorCell& EditorCells::GetCell(std::int32_t x, std::int32_t y, std::int32_t z) const {
    if (z < 0 || z >= _maxZ || x < 0 || x >= _maxX || y < 0 || y >= _maxY)
        throw std::out_of_range("EditorCells: no cell (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                                std::to_string(z) + ") in a grid of " + std::to_string(_maxX) + " columns, " +
                                std::to_string(_maxY) + " layers and " + std::to_string(_maxZ) + " rows");
    return _rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x * _maxY + y)];
}

EditorCell& EditorCells::GetCell(Platform::Vector3 gridPosition) {
    return GetCell(static_cast<std::int32_t>(gridPosition.x), static_cast<std::int32_t>(gridPosition.y),
                   static_cast<std::int32_t>(gridPosition.z));
}

bool EditorCells::Contains(Platform::Vector3 gridPosition) const {
    const auto x = static_cast<std::int32_t>(gridPosition.x);
    const auto y = static_cast<std::int32_t>(gridPosition.y);
    const auto z = static_cast<std::int32_t>(gridPosition.z);
    // The lower bound is tested on the floats: -0.5 truncates to 0 and is inside, -1.0 truncates
    // to -1 and is not.
    return gridPosition.x > -1.0f && gridPosition.y > -1.0f && gridPosition.z > -1.0f && x < _maxX && y < _maxY &&
           z < _maxZ;
}

EditorCell& EditorCells::At(std::int32_t index) { return const_cast<EditorCell&>(std::as_const(*this).At(index)); }

const EditorCell& EditorCells::At(std::int32_t index) const {
    // With 9 columns of 3 layers, index 32 gives layer 2, column 10 % 9 = 1 and row 32 / 27 = 1.
    // An index below 0 or from MaxIndex on yields a coordinate outside the grid, so GetCell
    // throws.
    const std::int32_t y = index % _maxY;
    const std::int32_t x = (index / _maxY) % _maxX;
    const std::int32_t z = index / (_maxY * _maxX);
    return GetCell(x, y, z);
}

} // namespace LevelEditor::DataTypes
