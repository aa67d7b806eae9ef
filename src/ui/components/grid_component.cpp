/*
 * Computes grid positions from a child's index and the number of children, and writes them to the
 * transform's children. Nothing is cached, so added or removed children recentre the rows at the
 * next Arrange.
 */
#include "ui/components/grid_component.h"

#include <stdexcept>
#include <string>

#include "platform/scene/transform.h"

namespace Game::Components {

namespace {

constexpr float Half = 0.5f;

} // namespace

GridComponent::GridComponent(int cols, float spacing) : _cols(cols), _spacing(spacing) {
    if (cols < 1) throw std::invalid_argument("GridComponent: _cols must be >= 1, not " + std::to_string(cols) + ".");
}

Platform::Vector3 GridComponent::PositionOf(int index, int count) const {
    // Integer division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + _cols - 1) / _cols;
    const int column = index % _cols;
    const int row = index / _cols;
    // Columns centre on the full _cols, so a part-filled last row stays left-aligned. With 3
    // columns, spacing 2 and 7 children, index 5 lands at (2, 0, 0).
    return {_spacing * (static_cast<float>(column) - static_cast<float>(_cols - 1) * Half), 0.0f,
            _spacing * (static_cast<float>(row) - static_cast<float>(rows - 1) * Half)};
}

void GridComponent::Arrange() {
    Platform::Transform& own = transform();
    const int count = own.childCount();
    for (int k = 0; k < count; ++k) own.GetChild(k).SetLocalPosition(PositionOf(k, count));
}

void GridComponent::LoadFields(GridComponent& grid, Platform::FieldReader& fields) {
    fields.Read("_cols", grid._cols);
    fields.Read("_spacing", grid._spacing);
    // Fields bypass the constructor's check, and zero columns would divide by zero in PositionOf.
    if (grid._cols < 1) fields.Fail("_cols", "must be >= 1");
}

} // namespace Game::Components
