#pragma once
// Shows the merged mesh of the whole track: one draw per material instead of one per piece.
// The object carries a MeshFilter and a MeshRenderer; the merged mesh goes into the filter, and
// the renderer draws its three sub-meshes with the surface, side and lava materials.

#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Game::Views::Gameplay {

class PathView final : public Platform::Cloneable<PathView> {
public:
    /// Shows `mesh` (none: shows nothing); the previous mesh is released.
    void SetMesh(std::shared_ptr<Platform::Mesh> mesh);
    /// The mesh shown.
    const std::shared_ptr<Platform::Mesh>& Mesh() const { return _mesh; }

    /// Reads "sideColor" and "lavaColor", the colours of the merged sub-meshes 1 (sides) and 2
    /// (lava), or "sideMaterial", the shared material (material_library.h) the sides draw in;
    /// sub-mesh 0 is drawn with the renderer's material.
    static void LoadFields(PathView& view, Platform::FieldReader& fields);

    void Awake() override;

private:
    std::shared_ptr<Platform::Mesh> _mesh;
    Platform::Color _sideColor{0.6f, 0.6f, 0.65f, 1.0f};
    std::string _sideMaterial;
    Platform::Color _lavaColor{1.0f, 0.35f, 0.05f, 1.0f};
};

} // namespace Game::Views::Gameplay
