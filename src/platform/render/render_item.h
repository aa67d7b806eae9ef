#pragma once
// What the renderer draws: a mesh with a material per sub-mesh at a world transform. The scene's
// mesh renderer components each own one and hand the renderer pointers to the visible ones every
// frame; the renderer keeps nothing between frames but GPU copies of meshes and textures.

#include <memory>

#include "platform/layers.h"
#include "platform/math/matrix4x4.h"
#include "platform/render/mesh.h"
#include "platform/render/property_set.h"
#include "platform/render/renderer_materials.h"

namespace Platform {


struct RenderItem {
    std::shared_ptr<Mesh> mesh;
    /// Sub-mesh i draws with material i; a sub-mesh without a material is not drawn, and
    /// materials beyond the sub-mesh count are unused.
    RendererMaterials materials;
    Matrix4x4 localToWorld;
    /// Scene layer in [0, LayerCount): chooses the camera's culling mask bit and cull distance.
    int layer = 0;
    /// A hidden renderer is skipped entirely.
    bool visible = true;
    /// Values that override the materials' for this renderer only, without copying a material.
    /// An override of "_Color" alone still draws instanced with other renderers.
    PropertySet propertyBlock;
};

} // namespace Platform
