#pragma once
// Lays its object's children out on a grid in the horizontal plane, centred on its origin, every
// frame: child k (in child order) sits in column k mod cols and row k div cols, spacing apart,
// rows running along +z. With rows = ceil(children ÷ cols):
//   local position = (spacing × (column − (cols − 1) ÷ 2), 0, spacing × (row − (rows − 1) ÷ 2))
//
// Template fields ("GridComponent"): {"_cols": integer >= 1, "_spacing": number}.

#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/math/vector3.h"

namespace Game::Components {

class GridComponent : public Platform::Cloneable<GridComponent> {
public:
    static constexpr const char* TemplateTypeName = "GridComponent";
    static constexpr int DefaultCols = 1;
    static constexpr float DefaultSpacing = 1.0f;

    GridComponent() = default;
    /// Throws std::invalid_argument for fewer than one column.
    GridComponent(int cols, float spacing);

    int Cols() const { return _cols; }
    float Spacing() const { return _spacing; }

    /// The local position of child `index` among `count` children.
    Platform::Vector3 PositionOf(int index, int count) const;
    /// Places the children now (what every frame does).
    void Arrange();

    static void LoadFields(GridComponent& grid, Platform::FieldReader& fields);

protected:
    void Update() override { Arrange(); }

private:
    int _cols = DefaultCols;
    float _spacing = DefaultSpacing;
};

} // namespace Game::Components
