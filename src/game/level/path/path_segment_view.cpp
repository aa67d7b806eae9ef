/*
 * Builds a platform's mesh from template fields: the "shape" text picks the builder, and its
 * measures are read only for that shape. Wrong shapes and wrong measures are both reported through
 * the FieldReader.
 */
#include "game/level/path/path_segment_view.h"

#include <stdexcept>
#include <string>

#include "game/level/path/path_meshes.h"

namespace Game::Views::Gameplay {

void PathSegmentView::LoadFields(PathSegmentView& view, Platform::FieldReader& fields) {
    std::string shape;
    fields.Read("shape", shape);
    try {
        if (shape == "Disc") {
            // A radius still 0 after the read is refused by BuildDiscMesh; width and length work
            // the same way.
            float radius = 0.0f;
            fields.Read("radius", radius);
            view.SetMesh(std::make_shared<const Platform::Mesh>(BuildDiscMesh(radius)));
        } else if (shape == "Plate") {
            float width = 0.0f;
            float length = 0.0f;
            fields.Read("width", width);
            fields.Read("length", length);
            view.SetMesh(std::make_shared<const Platform::Mesh>(BuildPlateMesh(width, length)));
        } else {
            fields.Fail("shape", "must be \"Disc\" or \"Plate\", not \"" + shape + "\"");
        }
    } catch (const std::invalid_argument& error) {
        // Measures are reported under "shape" too; the text tells which one was wrong.
        fields.Fail("shape", error.what());
    }
}

} // namespace Game::Views::Gameplay
