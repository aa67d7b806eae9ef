#pragma once
// The pieces of a level's track: the start platform, road pieces, circle platforms and the
// final arena. Each piece is a scene object with its own mesh, which makes and positions it;
// the path controller draws all of them as one merged mesh and hides the pieces' renderers.
//
// The piece's mesh and its renderer's shown flag live on the view: the merge reads them through
// Mesh() and IsRendererVisible().

#include <memory>

#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Game::Views::Gameplay {

class PathSegmentView : public Platform::Component {
public:
    /// The piece's own mesh, in the piece's space (its z starts at 0); empty before it is given.
    const std::shared_ptr<const Platform::Mesh>& Mesh() const { return _mesh; }
    /// Whether the piece's own renderer draws it.
    bool IsRendererVisible() const { return _rendererVisible; }
    /// Shows or hides the piece's own renderer; the piece keeps its mesh and collision surface.
    void SetRendererVisible(bool visible) { _rendererVisible = visible; }
    /// The piece carries lava; its second material is drawn as lava in the merged path.
    bool HasLava() const { return _hasLava; }

    /// Reads the piece's shape, made in code: "shape" "Disc" with "radius" (a round platform
    /// from z 0 to 2 radius) or "Plate" with "width" and "length" (from z 0 to length). Road
    /// pieces get their meshes from RoadView::Initialize instead and read no shape.
    static void LoadFields(PathSegmentView& view, Platform::FieldReader& fields);

protected:
    PathSegmentView() = default;
    PathSegmentView(const PathSegmentView&) = default;

    void SetMesh(std::shared_ptr<const Platform::Mesh> mesh) { _mesh = std::move(mesh); }
    void SetHasLava(bool hasLava) { _hasLava = hasLava; }

private:
    std::shared_ptr<const Platform::Mesh> _mesh;
    bool _rendererVisible = true;
    bool _hasLava = false;
};

class StartCircleView final : public Platform::Cloneable<StartCircleView, PathSegmentView> {};
class CircleView final : public Platform::Cloneable<CircleView, PathSegmentView> {};
class ArenaView final : public Platform::Cloneable<ArenaView, PathSegmentView> {};

} // namespace Game::Views::Gameplay
