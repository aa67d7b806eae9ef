#pragma once
// A road piece: the modelled road profile stretched along z to the piece's length, with the
// profile's collision surface, on which the hero and the road's objects stand. The road
// template puts the collider on the layer "Roads", which the height rays look for.

#include "game/level/path/path_segment_view.h"
#include "platform/physics/components/mesh_collider.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

class RoadView final : public Platform::Cloneable<RoadView, PathSegmentView> {
public:
    /// The length along z for which the profile meshes are modelled.
    static constexpr float DefaultRoadScale = 40.0f;

    /// Makes this a piece of length `scale`: shows a stretched copy of roadMesh and uses a
    /// stretched copy of colliderMesh (every sub-mesh) as its collision surface, which ray casts
    /// see at once. Throws std::invalid_argument naming the piece for a length that is not a
    /// finite number > 0, std::logic_error when the template gave no collider.
    void Initialize(float scale, const Platform::Mesh& roadMesh, const Platform::Mesh& colliderMesh, bool hasLava);

    /// A copy of `mesh` stretched along z to `scale` (z multiplied by scale / DefaultRoadScale,
    /// x and y unchanged), normals following the stretch, bounds recomputed.
    static Platform::Mesh GetScaledMesh(const Platform::Mesh& mesh, float scale);

    /// The collision surface.
    Platform::MeshCollider* MeshCollider() const { return _meshCollider.get(); }

    /// Reads "meshCollider", the path in the template to the object holding the MeshCollider.
    static void LoadFields(RoadView& view, Platform::FieldReader& fields);

private:
    /// What the piece's meshes were last made from (the profile's meshes are shared and live as
    /// long as the game).
    struct MadeFrom {
        const Platform::Mesh* roadMesh = nullptr;
        const Platform::Mesh* colliderMesh = nullptr;
        float scale = 0.0f;
    };

    Platform::ObjectRef<Platform::MeshCollider> _meshCollider;
    MadeFrom _madeFrom;
};

} // namespace Game::Views::Gameplay
