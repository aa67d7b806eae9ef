#pragma once
// The CPU half of drawing a frame: culls render items against a camera, sorts what remains and
// groups it into draw batches. It needs no GL, so it runs (and is tested) headless.
//
// Order: by render queue; within the opaque queues by shader, material, mesh and sub-mesh, so
// repeated meshes form one instanced batch, and within a batch front to back; from
// RenderQueue::Transparent on, back to front by distance along the camera's forward axis, and
// only neighbours in that order share a batch.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/render_item.h"

namespace Platform {

/// Per-instance data as the vertex shader reads it.
struct InstanceData {
    std::array<float, 16> localToWorld;
    Color color;
    /// Columns of the inverse transpose of the matrix's linear part, up to a positive factor (the
    /// w of each is unused): it carries normals to world space under any scale.
    std::array<float, 12> normalMatrix;
};

struct DrawBatch {
    /// The first item of the batch; every item of it shares its mesh, sub-mesh and material.
    const RenderItem* item = nullptr;
    const Material* material = nullptr;
    int subMesh = 0;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
    /// The item's property block holds more than a colour: drawn alone with those values.
    bool usesPropertyBlock = false;
    /// The world matrices mirror (negative determinant), which turns the winding round.
    bool mirrored = false;
};

struct DrawListStats {
    int submittedItems = 0;
    /// Items not drawn: hidden, without mesh, outside the culling mask, beyond their layer's
    /// cull distance or outside the view.
    int culledItems = 0;
    int batches = 0;
};

class DrawList {
public:
    /// Replaces the list with the items the camera sees. With instancing off every visible
    /// sub-mesh becomes a batch of its own (one draw call per object).
    void Build(const Camera& camera, std::span<const RenderItem* const> items, bool instancing);

    std::span<const DrawBatch> batches() const { return _batches; }
    std::span<const InstanceData> instances() const { return _instances; }
    const DrawListStats& stats() const { return _stats; }

private:
    struct Candidate {
        const RenderItem* item;
        const Material* material;
        int subMesh;
        int queue;
        float depth;
        std::uint32_t order;
        bool usesPropertyBlock;
        bool mirrored;
    };

    // The item's world bounds when the camera sees it.
    std::optional<Bounds> VisibleBounds(const Camera& camera, const RenderItem& item) const;
    static bool Precedes(const Candidate& a, const Candidate& b);

    std::array<std::array<float, 4>, 6> _frustum{};
    std::vector<Candidate> _candidates;
    std::vector<DrawBatch> _batches;
    std::vector<InstanceData> _instances;
    DrawListStats _stats;
};

} // namespace Platform
