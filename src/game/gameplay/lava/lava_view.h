#pragma once
// The mesh holder of one lava pool on a road: level construction hands it the road's lava mesh,
// modelled at speed scale 1, with the speed scale the road was stretched by.
//
// Template field: "meshFilter", the MeshFilter that shows the pool.

#include <memory>

#include "platform/render/components/mesh_renderer.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

class LavaView final : public Platform::Cloneable<LavaView> {
public:
    /// Shows `mesh` itself when scale is exactly 1, otherwise a copy of it stretched along z by
    /// scale (GetStretchedMesh). The mesh shown before is let go, so a stretched copy made by an
    /// earlier call is freed once nothing else holds it. Throws std::invalid_argument naming the
    /// object for a null mesh or a scale that is not a finite number > 0, std::logic_error when
    /// the template gave no mesh filter; nothing changes then.
    void SetMesh(std::shared_ptr<Platform::Mesh> mesh, float scale);
    /// The mesh shown.
    const std::shared_ptr<Platform::Mesh>& Mesh() const;

    /// A copy of `mesh` whose vertex z coordinates are multiplied by scale, bounds recomputed.
    static Platform::Mesh GetStretchedMesh(const Platform::Mesh& mesh, float scale);

    static void LoadFields(LavaView& view, Platform::FieldReader& fields);

private:
    Platform::MeshFilter& Filter() const;

    Platform::ObjectRef<Platform::MeshFilter> _meshFilter;
    /// The last stretched copy, of which source at which scale.
    std::shared_ptr<Platform::Mesh> _stretched;
    std::shared_ptr<Platform::Mesh> _stretchedSource;
    float _stretchedScale = 0.0f;
};

} // namespace Game::Views::Gameplay
