/*
 * Gathers every piece that has a mesh into one vertex list and three index lists, then hands the
 * result to the PathView. The LevelLoaded event leads to MergePath, which first asks
 * IsMergedAlready whether the shown mesh still matches the pieces. If not, one pass counts
 * vertices and indices and a second fills arrays of exactly that size. Both passes must skip the
 * same pieces and use the same Destinations, or the fixed capacities no longer fit and RequireRoom
 * throws.
 */
#include "game/level/path/path_controller.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "framework/core/callback.h"
#include "game/foundation/constants/events.h"
#include "platform/log.h"
#include "platform/scene/transform.h"

namespace Game::Controllers::Gameplay {
namespace {

using Platform::Mesh;
using Platform::Vector3;
using Views::Gameplay::PathSegmentView;

constexpr int SurfaceSubMesh = 0;
constexpr int SecondSubMesh = 1;
constexpr int ThirdSubMesh = 2;
constexpr int MergedSubMeshCount = 3;
/// Merged sub-mesh of the second material of pieces with lava.
constexpr int LavaSubMesh = 2;

/// Where each sub-mesh of a piece goes in the merged mesh; -1 where it has none.
std::array<int, MergedSubMeshCount> Destinations(const Mesh& mesh, bool hasLava) {
    // The array index is the piece's sub-mesh and the value its merged sub-mesh. Two sub-meshes
    // give {0, 1, -1} without lava and {0, 2, -1} with it; a third sub-mesh goes to 1 in both
    // cases, so three with lava give {0, 2, 1}.
    return {SurfaceSubMesh, mesh.subMeshCount() > SecondSubMesh ? (hasLava ? LavaSubMesh : SecondSubMesh) : -1,
            mesh.subMeshCount() > ThirdSubMesh ? SecondSubMesh : -1};
}

// Compares with the room left instead of adding length and count, so a huge count cannot wrap
// around. This needs length <= capacity, which holds because lengths grow only after this check.
// With length 100 and capacity 120, a count of 24 exceeds the 20 left and throws.
void RequireRoom(std::int32_t length, std::size_t count, std::size_t capacity, const char* what) {
    if (count > capacity - static_cast<std::size_t>(length))
        throw std::length_error(std::string(what) + ": " + std::to_string(count) + " more entries do not fit behind " +
                                std::to_string(length) + " of capacity " + std::to_string(capacity));
}

} // namespace

PathController::VectorArray::VectorArray(std::int32_t capacity) : _array(static_cast<std::size_t>(capacity)) {}

// Claims room for count entries and returns the index of the first. The array is not resized here,
// so an iterator taken from it before the call stays valid, as both AddRange overloads need. A
// throw leaves the length as it was.
std::int32_t PathController::VectorArray::Reserve(std::size_t count) {
    RequireRoom(_length, count, _array.size(), "PathController.VectorArray.AddRange");
    const std::int32_t start = _length;
    _length += static_cast<std::int32_t>(count);
    return start;
}

void PathController::VectorArray::AddRange(std::span<const Vector3> values) {
    std::copy(values.begin(), values.end(), _array.begin() + Reserve(values.size()));
}

void PathController::VectorArray::AddRange(std::span<const Vector3> values, Vector3 offset) {
    std::transform(values.begin(), values.end(), _array.begin() + Reserve(values.size()),
                   [offset](Vector3 value) { return value + offset; });
}

std::vector<Vector3> PathController::VectorArray::GetArray() {
    // Shrinking also lowers the capacity that RequireRoom sees, so after this call another
    // non-empty AddRange throws.
    _array.resize(static_cast<std::size_t>(_length));
    return _array;
}

PathController::TrianglesArray::TrianglesArray(std::int32_t capacity) : _array(static_cast<std::size_t>(capacity)) {}

void PathController::TrianglesArray::AddRange(std::span<const std::int32_t> values, std::int32_t startIndex) {
    RequireRoom(_length, values.size(), _array.size(), "PathController.TrianglesArray.AddRange");
    // Indices count from the piece's own first vertex, so each is shifted by the number of
    // vertices already merged. Behind a first piece of 4 vertices, a triangle 0, 1, 2 becomes 4,
    // 5, 6.
    std::transform(values.begin(), values.end(), _array.begin() + _length,
                   [startIndex](std::int32_t value) { return value + startIndex; });
    _length += static_cast<std::int32_t>(values.size());
}

std::vector<std::int32_t> PathController::TrianglesArray::GetArray() {
    _array.resize(static_cast<std::size_t>(_length));
    return _array;
}

// The view and the segment list are held by reference: both must outlive the controller, and the
// list is read afresh at each merge.
PathController::PathController(Views::Gameplay::PathView& view, std::vector<PathSegmentView*>& segments)
    : _view(view), _segments(segments) {
    AddListener(Constants::Events::LevelLoaded, Tavix::Signals::BindMethod<&PathController::OnLevelLoaded>(this));
}

// Compares mesh address, z and lava flag in list order, so reordered pieces count as a change.
// Contents of a mesh are not compared.
bool PathController::IsMergedAlready() {
    _current.clear();
    for (const PathSegmentView* segment : _segments)
        if (const Mesh* mesh = segment->Mesh().get())
            _current.push_back({mesh, segment->transform().position().z, segment->HasLava()});
    if (_view.Mesh() && _current == _merged) return true;
    // The new list becomes the record for the next call, while the old one's storage is reused as
    // scratch space.
    std::swap(_current, _merged);
    return false;
}

void PathController::MergePath() {
    if (IsMergedAlready()) {
        for (PathSegmentView* segment : _segments) segment->SetRendererVisible(false);
        return;
    }
    // Counted first, so that the arrays are made once at the size of this level's path.
    std::size_t vertexCount = 0;
    // Counted per merged sub-mesh, not per sub-mesh of the piece, since two of them can land in
    // the same list.
    std::array<std::size_t, MergedSubMeshCount> indexCounts{};
    for (const PathSegmentView* segment : _segments) {
        const Mesh* mesh = segment->Mesh().get();
        if (!mesh) continue;
        vertexCount += static_cast<std::size_t>(mesh->vertexCount());
        const auto destinations = Destinations(*mesh, segment->HasLava());
        for (int subMesh = 0; subMesh < MergedSubMeshCount; ++subMesh)
            if (destinations[subMesh] >= 0) indexCounts[destinations[subMesh]] += mesh->GetTriangles(subMesh).size();
    }
    auto merged = std::make_shared<Mesh>("Path");
    merged->SetSubMeshCount(MergedSubMeshCount);
    const auto vertexCapacity = static_cast<std::int32_t>(vertexCount);
    VectorArray vertices(vertexCapacity);
    VectorArray normals(vertexCapacity);
    // The names here serve only as positions 0, 1 and 2 of the merged mesh; position 2 is the lava
    // list.
    std::array<TrianglesArray, MergedSubMeshCount> triangles{
        TrianglesArray(static_cast<std::int32_t>(indexCounts[SurfaceSubMesh])),
        TrianglesArray(static_cast<std::int32_t>(indexCounts[SecondSubMesh])),
        TrianglesArray(static_cast<std::int32_t>(indexCounts[ThirdSubMesh]))};
    for (PathSegmentView* segment : _segments) {
        const Mesh* mesh = segment->Mesh().get();
        if (!mesh) continue;
        // Only z enters the merge. A piece's x, y, rotation and scale have no effect on the merged
        // vertices.
        const float z0 = segment->transform().position().z;
        segment->SetRendererVisible(false);
        // Must be read before the piece's vertices are added, because its indices are shifted by
        // the count in front of them.
        const std::int32_t start = vertices.Length();
        vertices.AddRange(mesh->vertices(), Vector3{0.0f, 0.0f, z0});
        if (mesh->normals().size() == mesh->vertices().size()) {
            normals.AddRange(mesh->normals());
        } else {
            // The piece's mesh is const and may be shared, so normals are computed on a copy.
            // Skipping them would shift the normals of all later pieces against their vertices.
            Mesh lit = *mesh;
            lit.RecalculateNormals();
            normals.AddRange(lit.normals());
        }
        const auto destinations = Destinations(*mesh, segment->HasLava());
        for (int subMesh = 0; subMesh < MergedSubMeshCount; ++subMesh)
            if (destinations[subMesh] >= 0) triangles[destinations[subMesh]].AddRange(mesh->GetTriangles(subMesh), start);
    }
    merged->SetVertices(vertices.GetArray());
    merged->SetNormals(normals.GetArray());
    for (int subMesh = 0; subMesh < MergedSubMeshCount; ++subMesh)
        merged->SetTriangles(triangles[subMesh].GetArray(), subMesh);
    _view.SetMesh(std::move(merged));
}

} // namespace Game::Controllers::Gameplay
