#pragma once
// Shows the merged mesh of the whole track: one draw per material instead of one per piece.

#include <memory>

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace Game::Views::Gameplay {

class PathView final : public Platform::Cloneable<PathView> {
public:
    /// Shows `mesh` (none: shows nothing).
    void SetMesh(std::shared_ptr<const Platform::Mesh> mesh) { _mesh = std::move(mesh); }
    /// The mesh shown.
    const std::shared_ptr<const Platform::Mesh>& Mesh() const { return _mesh; }

private:
    std::shared_ptr<const Platform::Mesh> _mesh;
};

} // namespace Game::Views::Gameplay
