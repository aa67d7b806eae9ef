/*
 * Culls render items against a camera, sorts the surviving sub-meshes and merges neighbours into
 * batches over one flat instance array. Build sets the frustum planes before VisibleBounds reads
 * them, and sorts before batching because a candidate is compared with the last batch alone. A
 * batch finds its instances by first index and count. Batches hold raw pointers to items and
 * materials, so those must stay alive while the list is in use.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/render/mirroring.h"

namespace Platform {
namespace {

constexpr int FrustumPlaneCount = 6;

// A colour travels in InstanceData, so a block with just that, or an empty one, can still be
// instanced. Any other value has to be set for a draw of its own.
bool UsesOnlyColor(const PropertySet& block) {
    auto values = block.values();
    return values.empty() || (values.size() == 1 && values[0].id == ShaderProperty::Color &&
                              values[0].type == PropertyType::Color);
}

// One particle material in any slot is enough, because the item has a single box for all its
// sub-meshes.
bool HasParticleMaterial(const RenderItem& item) {
    for (const auto& material : item.materials.all())
        if (material && material->shader() == ShaderKind::Particles) return true;
    return false;
}

// Billboards turn to the camera, so any orientation of the quad must stay inside the box.
Bounds BillboardBounds(const Bounds& bounds) {
    // The half diagonal is the farthest a corner reaches: extents (3, 4, 0) give 5 on each axis.
    float radius = bounds.extents.magnitude();
    return {bounds.center, {radius, radius, radius}};
}

// Planes (a, b, c, d) with the inside where a x + b y + c z + d >= 0 (Gribb and Hartmann).
std::array<std::array<float, 4>, FrustumPlaneCount> FrustumPlanes(const Matrix4x4& viewProjection) {
    std::array<std::array<float, 4>, FrustumPlaneCount> planes{};
    // A point is in view when -w <= x <= w in clip space, and likewise for y and z. So row 3 plus
    // the axis row gives one plane and row 3 minus it the opposite one; the identity matrix yields
    // (1, 0, 0, 1) first, which means x >= -1. The planes are not normalised, which is enough for
    // a test of the sign.
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            float sign = side == 0 ? 1.0f : -1.0f;
            auto& plane = planes[static_cast<std::size_t>(axis * 2 + side)];
            for (int column = 0; column < 4; ++column)
                plane[static_cast<std::size_t>(column)] =
                    viewProjection.at(3, column) + sign * viewProjection.at(axis, column);
        }
    }
    return planes;
}

// A scale of (2, 1, 1) gives the diagonal (1, 2, 2), which is the inverse transpose (0.5, 1, 1)
// times the determinant 2.
std::array<float, 12> NormalMatrix(const Matrix4x4& m) {
    // The inverse transpose of a 3 × 3 matrix is its cofactor matrix over its determinant. Normals
    // are normalised after the transform, so only the determinant's sign matters: no division.
    auto a = [&m](int row, int column) { return m.at(row, column); };
    std::array<float, 9> cofactor = {
        a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1), a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2), a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0),
        a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2), a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0), a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1),
        a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1), a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2), a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0),
    };
    float determinant = a(0, 0) * cofactor[0] + a(0, 1) * cofactor[1] + a(0, 2) * cofactor[2];
    // Mirroring by (-1, 1, 1) gives cofactors (1, -1, -1) and determinant -1; the sign turns them
    // into (-1, 1, 1), so normals keep pointing outwards.
    float sign = determinant < 0.0f ? -1.0f : 1.0f;
    // cofactor[row * 3 + column] is C(row, column); column c of the result holds C(r, c) for r = 0..2.
    std::array<float, 12> columns{};
    // Each column takes four floats and leaves the fourth at zero, matching the spacing of
    // InstanceData::normalMatrix.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            columns[static_cast<std::size_t>(column * 4 + row)] = cofactor[static_cast<std::size_t>(row * 3 + column)] * sign;
    return columns;
}

template <typename Less>
int CompareBy(const auto& a, const auto& b, Less less) {
    if (less(a, b)) return -1;
    if (less(b, a)) return 1;
    return 0;
}

} // namespace

std::optional<Bounds> DrawList::VisibleBounds(const Camera& camera, const RenderItem& item) const {
    if (!item.visible || !item.mesh || item.mesh->vertexCount() == 0) return std::nullopt;
    // The range check comes first because the layer is used below both as a shift count and as an
    // array index.
    if (item.layer < 0 || item.layer >= LayerCount) return std::nullopt;
    if ((camera.cullingMask & (1u << static_cast<unsigned>(item.layer))) == 0) return std::nullopt;

    Bounds bounds = item.mesh->bounds().Transformed(item.localToWorld);
    if (HasParticleMaterial(item)) bounds = BillboardBounds(bounds);

    float cullDistance = camera.layerCullDistances[static_cast<std::size_t>(item.layer)];
    // A distance of zero or less means the layer has no limit of its own.
    if (cullDistance > 0.0f) {
        if (camera.layerCullSpherical) {
            // Clamping the camera position into the box gives the box's nearest point. A camera
            // inside the box gets distance 0 and keeps the item.
            Vector3 nearest = Vector3::Max(bounds.min(), Vector3::Min(camera.position, bounds.max()));
            if (Vector3::Distance(nearest, camera.position) > cullDistance) return std::nullopt;
        } else {
            Vector3 forward = camera.forward();
            // Half the box's length along the view direction. With the centre 12 ahead and a reach
            // of 3 the nearest part is at 9, so a limit of 10 keeps the item.
            float reach = std::fabs(forward.x) * bounds.extents.x + std::fabs(forward.y) * bounds.extents.y +
                          std::fabs(forward.z) * bounds.extents.z;
            if (Vector3::Dot(bounds.center - camera.position, forward) - reach > cullDistance) return std::nullopt;
        }
    }

    for (const auto& plane : _frustum) {
        float distance = plane[0] * bounds.center.x + plane[1] * bounds.center.y + plane[2] * bounds.center.z + plane[3];
        float reach = std::fabs(plane[0]) * bounds.extents.x + std::fabs(plane[1]) * bounds.extents.y +
                      std::fabs(plane[2]) * bounds.extents.z;
        // Rejects a box that lies wholly outside one plane. A box near a frustum corner may pass
        // although it is out of view, which costs a draw but loses nothing visible.
        if (distance + reach < 0.0f) return std::nullopt;
    }
    return bounds;
}

bool DrawList::Precedes(const Candidate& a, const Candidate& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    // Blending depends on order, so depth outranks every state key here; equal depths fall through
    // to those keys.
    if (a.queue >= RenderQueue::Transparent && a.depth != b.depth) return a.depth > b.depth;
    // The built-in < on pointers to unrelated objects promises no consistent order; std::less
    // does, and std::sort needs one.
    std::less<const void*> less;
    if (a.material->shader() != b.material->shader()) return a.material->shader() < b.material->shader();
    if (int c = CompareBy(static_cast<const void*>(a.material), static_cast<const void*>(b.material), less); c != 0)
        return c < 0;
    if (int c = CompareBy(static_cast<const void*>(a.item->mesh.get()), static_cast<const void*>(b.item->mesh.get()),
                          less);
        c != 0)
        return c < 0;
    if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
    if (a.mirrored != b.mirrored) return !a.mirrored;
    // Blocks that need their own draw go last, so they do not split a run that can share a batch.
    if (a.usesPropertyBlock != b.usesPropertyBlock) return !a.usesPropertyBlock;
    // Front to back: nearer surfaces hide farther ones before they are shaded.
    if (a.depth != b.depth) return a.depth < b.depth;
    // The number is unique to each candidate, which settles every tie that std::sort, not being
    // stable, would leave open.
    return a.order < b.order;
}

void DrawList::Build(const Camera& camera, std::span<const RenderItem* const> items, bool instancing) {
    _candidates.clear();
    _batches.clear();
    _instances.clear();
    _stats = {};
    _stats.submittedItems = static_cast<int>(items.size());
    _frustum = FrustumPlanes(camera.viewProjectionMatrix());

    Vector3 forward = camera.forward();
    std::uint32_t order = 0;
    for (const RenderItem* item : items) {
        std::optional<Bounds> bounds = item != nullptr ? VisibleBounds(camera, *item) : std::nullopt;
        if (!bounds) {
            // Null pointers in the input count as culled too.
            ++_stats.culledItems;
            continue;
        }
        float depth = Vector3::Dot(bounds->center - camera.position, forward);
        bool usesBlock = !UsesOnlyColor(item->propertyBlock);
        bool mirrored = IsMirroring(item->localToWorld);
        // Three sub-meshes with two material slots give candidates 0 and 1; surplus slots are
        // ignored in the same way.
        int subMeshes = std::min(item->mesh->subMeshCount(), item->materials.count());
        for (int subMesh = 0; subMesh < subMeshes; ++subMesh) {
            const Material* material = item->materials.Shared(subMesh).get();
            if (material == nullptr || item->mesh->GetTriangles(subMesh).empty()) continue;
            _candidates.push_back({item, material, subMesh, material->renderQueue(), depth, order++, usesBlock, mirrored});
        }
    }
    std::sort(_candidates.begin(), _candidates.end(), Precedes);

    for (const Candidate& candidate : _candidates) {
        bool joins = instancing && !_batches.empty() && !candidate.usesPropertyBlock;
        if (joins) {
            const DrawBatch& last = _batches.back();
            joins = !last.usesPropertyBlock && last.material == candidate.material &&
                    last.item->mesh == candidate.item->mesh && last.subMesh == candidate.subMesh &&
                    last.mirrored == candidate.mirrored;
        }
        if (!joins) {
            // The count starts at 0 and grows with each instance pushed below. Candidates A, A, B
            // with instancing give the batches (first 0, count 2) and (first 2, count 1).
            _batches.push_back({candidate.item, candidate.material, candidate.subMesh,
                                static_cast<std::uint32_t>(_instances.size()), 0, candidate.usesPropertyBlock,
                                candidate.mirrored});
        }
        const PropertySet& block = candidate.item->propertyBlock;
        // Resolved per instance, so items of one material can differ in colour within a batch.
        Color color = block.Has(ShaderProperty::Color) ? block.GetColor(ShaderProperty::Color)
                                                        : candidate.material->color();
        _instances.push_back({candidate.item->localToWorld.m, color, NormalMatrix(candidate.item->localToWorld)});
        ++_batches.back().instanceCount;
    }
    _stats.batches = static_cast<int>(_batches.size());
}

} // namespace Platform
