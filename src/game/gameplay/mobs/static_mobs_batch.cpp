/*
 * Keeps a crowd of standing mobs as one mesh in which each mob owns a fixed range of vertices.
 * Build picks one renderer per mob, records an entry with the start of its range, and merges only
 * when the list of placements differs from the last one. After that the vertices stay put: hiding
 * or dropping a mob rewrites only the index lists, and recolouring it rewrites only its range of
 * vertex colours. Refresh compares the batched entries with their live mobs and does whichever
 * rewrite is needed. The order of entries must match the order of merged placements, since the
 * vertex offsets depend on it.
 */
#include "game/gameplay/mobs/static_mobs_batch.h"

#include <algorithm>
#include <limits>

#include "platform/render/mirroring.h"
#include "platform/render/shader_property.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

namespace {

// The mobs' paint is in the vertex colours; the renderer's own tint must not change it.
constexpr Platform::Color Untinted{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

Platform::MeshRenderer* StaticMobsBatch::LowDetailRenderer(const MobView& mob) {
    Platform::GameObject* model = mob.StaticModel();
    if (!model) return nullptr;
    _found.clear();
    model->GetComponentsInChildren(_found, true);
    Platform::MeshRenderer* lowest = nullptr;
    int fewest = std::numeric_limits<int>::max();
    for (Platform::MeshRenderer* renderer : _found) {
        const auto* filter = renderer->GetComponent<Platform::MeshFilter>();
        // Equal counts are skipped too, so the first of several smallest meshes wins: 300, 120,
        // 120 picks the second renderer.
        if (!filter || !filter->sharedMesh || filter->sharedMesh->vertexCount() >= fewest) continue;
        fewest = filter->sharedMesh->vertexCount();
        lowest = renderer;
    }
    return lowest;
}

// A colour set in the renderer's property block wins over the shared material's; with neither a
// block colour nor a material the mob is painted white.
Platform::Color StaticMobsBatch::PaintOf(Platform::MeshRenderer& renderer) {
    const Platform::PropertyId color = Platform::ShaderProperty::ToId(MobView::ColorProperty);
    if (renderer.propertyBlock().Has(color)) return renderer.propertyBlock().GetColor(color);
    return renderer.sharedMaterial() ? renderer.sharedMaterial()->GetColor(color) : Untinted;
}

// Asks about the mob's own object, not its low-detail model, because the batch itself keeps that
// model inactive.
bool StaticMobsBatch::IsDrawn(const MobView& mob) {
    return mob.CurrentState() == MobView::State::LowPoly && mob.gameObject().activeInHierarchy();
}

void StaticMobsBatch::Build(std::span<MobView* const> mobs) {
    // Earlier mobs get their models back first, so a mob that is not taken this time does not stay
    // hidden.
    LetMobsGo();
    _entries.clear();
    _entries.reserve(mobs.size());
    _placing.clear();
    _placing.reserve(mobs.size());
    _renderers.clear();
    _renderers.reserve(mobs.size());
    const Platform::Matrix4x4& toBatch = transform().worldToLocalMatrix();
    // Running total that gives each mob its first vertex: meshes of 100, 80 and 100 vertices start
    // at 0, 100 and 180, and the total of 280 sizes the colour array.
    std::int32_t vertices = 0;
    for (MobView* mob : mobs) {
        Platform::MeshRenderer* renderer = mob ? LowDetailRenderer(*mob) : nullptr;
        if (!renderer) continue;
        const std::shared_ptr<Platform::Mesh>& mesh = renderer->GetComponent<Platform::MeshFilter>()->sharedMesh;
        // The first accepted mob sets the standard, so the order of the list decides which mobs
        // can join.
        if (!_renderers.empty() && (renderer->sharedMaterial() != _renderers.front()->sharedMaterial() ||
                                    mesh->subMeshCount() != _placing.front().mesh->subMeshCount()))
            continue;
        Platform::GameObject& model = renderer->gameObject();
        const Platform::Matrix4x4 placement = toBatch * model.transform().localToWorldMatrix();
        Entry& entry = _entries.emplace_back();
        entry.mob = Platform::ObjectRef<MobView>(*mob);
        entry.model = Platform::ObjectRef<Platform::GameObject>(model);
        entry.source = mesh;
        entry.position = model.transform().position();
        entry.firstVertex = vertices;
        entry.color = mob->Color;
        entry.isMirrored = Platform::IsMirroring(placement);
        vertices += mesh->vertexCount();
        // The version is kept beside the mesh so that a mesh edited in place no longer matches the
        // last merge.
        _placing.push_back({mesh, mesh->version(), placement});
        _renderers.push_back(renderer);
    }

    auto* filter = GetComponent<Platform::MeshFilter>();
    if (!filter) filter = &gameObject().AddComponent<Platform::MeshFilter>();
    auto* renderer = GetComponent<Platform::MeshRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<Platform::MeshRenderer>();
    // The check has to come first: when it fails it has already moved the new placements into
    // _merged, which Merge reads. Afterwards _mesh is set, even for an empty crowd.
    if (!IsMergedAlready()) Merge();
    if (filter->sharedMesh != _mesh) filter->sharedMesh = _mesh;
    if (!_renderers.empty()) {
        for (int slot = 0; slot < _mesh->subMeshCount(); ++slot)
            if (renderer->sharedMaterial(slot) != _renderers.front()->sharedMaterial(slot))
                renderer->SetSharedMaterial(_renderers.front()->sharedMaterial(slot), slot);
        renderer->propertyBlock().SetColor(Platform::ShaderProperty::ToId(MobView::ColorProperty), Untinted);
    }
    renderer->SetEnabled(true);

    _colors.assign(static_cast<std::size_t>(vertices), Untinted);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        Paint(entry, PaintOf(*_renderers[i]));
        entry.isBatched = true;
        entry.model->SetActive(false);
        entry.isDrawn = IsDrawn(*entry.mob);
    }
    if (_colors != _mesh->colors()) _mesh->SetColors(_colors);
    // A fresh merge contains every mob and a reused mesh may still hold an older selection, so the
    // triangles are brought in line with isDrawn in both cases.
    RebuildTriangles();
}

// Placements are compared in order, so the same mobs listed differently count as another crowd;
// their vertex ranges would differ. On a mismatch the swap leaves the old list in _placing, which
// the next Build clears.
bool StaticMobsBatch::IsMergedAlready() {
    if (_mesh && _placing == _merged) return true;
    std::swap(_placing, _merged);
    return false;
}

// A changed crowd gets a new mesh: merging into the old mesh's arrays would take the combined
// copy through SetVertices, SetNormals and SetUVs, a second copy and a second bounds pass that
// cost more than the arrays they save. A new mesh also starts its own version count, so the
// renderer uploads it whatever the old one's version was.
void StaticMobsBatch::Merge() {
    // The sources hold plain pointers borrowed from _merged, which keeps the meshes alive while
    // they are combined.
    _sources.clear();
    _sources.reserve(_merged.size());
    for (const Placement& placement : _merged) _sources.push_back({placement.mesh.get(), placement.transform});
    _mesh = std::make_shared<Platform::Mesh>(Platform::Mesh::Combine(_sources, std::string(ObjectName)));
}

// Changes only the _colors array; the caller hands it to the mesh afterwards. An entry starting at
// 100 with 80 vertices fills 100 to 179.
void StaticMobsBatch::Paint(const Entry& entry, Platform::Color color) {
    const auto first = _colors.begin() + entry.firstVertex;
    std::fill(first, first + entry.source->vertexCount(), color);
}

// Does not touch the merged triangles, so the caller must rebuild them or switch the renderer off,
// or the mob would be drawn twice. The model may be gone by now, hence the null check.
void StaticMobsBatch::Leave(Entry& entry) {
    entry.isBatched = false;
    entry.isDrawn = false;
    if (Platform::GameObject* model = entry.model.get()) model->SetActive(true);
}

void StaticMobsBatch::Refresh() {
    if (!_mesh) return;
    bool shapeChanged = false;
    bool paintChanged = false;
    for (Entry& entry : _entries) {
        if (!entry.isBatched) continue;
        MobView* mob = entry.mob.get();
        Platform::GameObject* model = entry.model.get();
        if (!mob || !model || model->transform().position() != entry.position) {
            Leave(entry);
            shapeChanged = true;
            continue;
        }
        const bool drawn = IsDrawn(*mob);
        if (drawn != entry.isDrawn) {
            entry.isDrawn = drawn;
            shapeChanged = true;
        }
        // A hidden mob keeps its old recorded colour, so a change made meanwhile is noticed in the
        // Refresh that finds it drawn again.
        if (drawn && mob->Color != entry.color) {
            entry.color = mob->Color;
            if (auto* renderer = model->GetComponent<Platform::MeshRenderer>()) Paint(entry, PaintOf(*renderer));
            paintChanged = true;
        }
    }
    // Both rewrites wait until the loop ends, so many changed mobs still cost one pass each.
    if (shapeChanged) RebuildTriangles();
    if (paintChanged) _mesh->SetColors(_colors);
}

// A sub-mesh whose triangles are the same already is left alone, so that its version holds.
void StaticMobsBatch::RebuildTriangles() {
    // Whole triangles only, as Mesh::Combine takes them.
    auto cornersOf = [](const std::vector<std::int32_t>& triangles) { return triangles.size() / 3 * 3; };
    for (int subMesh = 0; subMesh < _mesh->subMeshCount(); ++subMesh) {
        // The corners are counted first so that the array has its final size before a raw pointer
        // into it is taken.
        std::size_t corners = 0;
        for (const Entry& entry : _entries)
            if (entry.isDrawn) corners += cornersOf(entry.source->GetTriangles(subMesh));
        _triangles.resize(corners);
        std::int32_t* out = _triangles.data();
        for (const Entry& entry : _entries) {
            if (!entry.isDrawn) continue;
            const std::vector<std::int32_t>& source = entry.source->GetTriangles(subMesh);
            const std::size_t count = cornersOf(source);
            // Source indices count from 0 within their own mesh; index 5 of a mob starting at 100
            // becomes 105.
            const std::int32_t first = entry.firstVertex;
            if (entry.isMirrored) {
                // Mirrored models are wound the other way round, as Mesh::Combine places them.
                for (std::size_t i = 0; i < count; i += 3) {
                    // Swapping the last two corners flips the winding: 0, 1, 2 with an offset of
                    // 100 becomes 100, 102, 101.
                    out[i] = source[i] + first;
                    out[i + 1] = source[i + 2] + first;
                    out[i + 2] = source[i + 1] + first;
                }
            } else {
                for (std::size_t i = 0; i < count; ++i) out[i] = source[i] + first;
            }
            out += count;
        }
        if (!std::ranges::equal(_triangles, _mesh->GetTriangles(subMesh))) _mesh->SetTriangles(_triangles, subMesh);
    }
}

// Leaves _mesh and _merged alone, which is what lets a later Build reuse the merge. A second call
// finds no entries and does nothing.
void StaticMobsBatch::LetMobsGo() {
    for (Entry& entry : _entries)
        if (entry.isBatched) Leave(entry);
    _entries.clear();
}

void StaticMobsBatch::Release() {
    LetMobsGo();
    // The mesh still holds the mobs' triangles, so the renderer must go off now that their own
    // models draw again.
    if (auto* renderer = GetComponent<Platform::MeshRenderer>()) renderer->SetEnabled(false);
}

bool StaticMobsBatch::Contains(const MobView& mob) const {
    // Mobs dropped by Refresh stay in _entries with isBatched off, so finding the mob in the list
    // is not enough.
    return std::any_of(_entries.begin(), _entries.end(),
                       [&mob](const Entry& entry) { return entry.isBatched && entry.mob.get() == &mob; });
}

std::size_t StaticMobsBatch::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.isBatched; }));
}

} // namespace Game::Views::Gameplay
