#pragma once
// The grid of cells a road's objects are placed on: a list of rows (row index = grid z), each
// MaxX columns of MaxY layers. Layer 0 cells carry a button of the top view; pressing it raises
// CellPressed and entering it CellEnter with the cell's grid position.
//
// Cells are enumerated layer fastest, then column, then row: index i is (x, y, z) =
// ((i / MaxY) % MaxX, i % MaxY, i / (MaxY * MaxX)). The grid's owner (the road) returns the
// buttons and views of the rows it removes (pop the last row, then Refresh).

#include <cstdint>
#include <functional>
#include <vector>

#include "editor/components/editor_buttons.h"
#include "editor/constants/editor_types.h"
#include "framework/core/signal.h"
#include "framework/pooling/factory.h"
#include "game/foundation/constants/color_type.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"

namespace LevelEditor::DataTypes {

struct EditorCell {
    /// x = column, y = layer, z = row; whole numbers.
    Platform::Vector3 GridPosition;
    /// The top view's button of a layer-0 cell; null on the other layers.
    Components::EditorCellButton* Button = nullptr;
    Constants::EditorObjectType ObjectType = Constants::EditorObjectType::None;
    /// The mob, gem or key view shown in the cell; null when empty and for lava.
    Platform::Component* View = nullptr;
    /// The colour of a mob.
    Game::Constants::ColorType Color = Game::Constants::ColorType::First;

    /// True for a mob, gem or key, which have a view and can be moved.
    bool HoldsPlacedObject() const;
};

class EditorCells {
public:
    using ButtonFactory = Tavix::Essence::Factory<Components::EditorCellButton>;

    EditorCells(std::int32_t maxX, std::int32_t maxY, ButtonFactory& buttonFactory);
    EditorCells(const EditorCells&) = delete;
    EditorCells& operator=(const EditorCells&) = delete;

    std::int32_t MaxX() const { return _maxX; }
    std::int32_t MaxY() const { return _maxY; }
    /// Number of rows.
    std::int32_t MaxZ() const { return _maxZ; }
    /// Rows x MaxX x MaxY.
    std::int32_t MaxIndex() const { return _maxIndex; }

    /// A cell was pressed, or entered by the pointer, with its grid position.
    Tavix::Signals::Signal<Platform::Vector3> CellPressed;
    Tavix::Signals::Signal<Platform::Vector3> CellEnter;
    /// The owner cleared every cell (after the road's clear was confirmed).
    Tavix::Signals::Signal<> Cleared;

    /// Appends row z = MaxZ(): its cells, a button from the factory for each layer-0 cell wired
    /// to CellPressed and CellEnter; then Refresh.
    void CreateRow();
    /// Removes the last row and hands its cells to `returnCell` (buttons and views go back to
    /// their pools there); then Refresh.
    void RemoveLastRow(const std::function<void(EditorCell&)>& returnCell);
    /// MaxZ and MaxIndex from the rows.
    void Refresh();

    /// Row z, column x, layer y; std::out_of_range outside the grid.
    EditorCell& GetCell(std::int32_t x, std::int32_t y, std::int32_t z);
    const EditorCell& GetCell(std::int32_t x, std::int32_t y, std::int32_t z) const;
    /// The same, each coordinate truncated to an integer.
    EditorCell& GetCell(Platform::Vector3 gridPosition);
    /// Whether the (truncated) position lies inside the grid.
    bool Contains(Platform::Vector3 gridPosition) const;
    /// The cell at enumeration index i (0 ... MaxIndex - 1).
    EditorCell& At(std::int32_t index);
    const EditorCell& At(std::int32_t index) const;
    /// The cells of row z, column-major (cell (x, y) at x * MaxY + y).
    std::vector<EditorCell>& Row(std::int32_t z) { return _rows.at(static_cast<std::size_t>(z)); }
    const std::vector<EditorCell>& Row(std::int32_t z) const { return _rows.at(static_cast<std::size_t>(z)); }

    /// Every cell once, in enumeration order.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (std::int32_t i = 0; i < _maxIndex; ++i) visit(At(i));
    }
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (std::int32_t i = 0; i < _maxIndex; ++i) visit(At(i));
    }

    /// Does nothing: the owner returns buttons and views.
    void Dispose() {}

private:
    // Row z holds MaxX x MaxY cells, column-major (cell (x, y) at x * MaxY + y).
    std::vector<std::vector<EditorCell>> _rows;
    std::int32_t _maxX;
    std::int32_t _maxY;
    std::int32_t _maxZ = 0;
    std::int32_t _maxIndex = 0;
    ButtonFactory& _buttonFactory;
};

} // namespace LevelEditor::DataTypes
