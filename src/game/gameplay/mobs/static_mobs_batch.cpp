#include "game/gameplay/mobs/static_mobs_batch.h"

#include <algorithm>
#include <limits>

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
    Platform::MeshRenderer* lowest = nullptr;
    int fewest = std::numeric_limits<int>::max();
    for (Platform::MeshRenderer* renderer : model->GetComponentsInChildren<Platform::MeshRenderer>(true)) {
        const auto* filter = renderer->GetComponent<Platform::MeshFilter>();
        if (!filter || !filter->sharedMesh || filter->sharedMesh->vertexCount() >= fewest) continue;
        fewest = filter->sharedMesh->vertexCount();
        lowest = renderer;
    }
    return lowest;
}

Platform::Color StaticMobsBatch::PaintOf(Platform::MeshRenderer& renderer) {
    const Platform::PropertyId color = Platform::ShaderProperty::ToId(MobView::ColorProperty);
    if (renderer.propertyBlock().Has(color)) return renderer.propertyBlock().GetColor(color);
    return renderer.sharedMaterial() ? renderer.sharedMaterial()->GetColor(color) : Untinted;
}

void StaticMobsBatch::Build(std::span<MobView* const> mobs) {
    Release();
    _entries.clear();
    _entries.reserve(mobs.size());

    std::vector<Platform::CombineInstance> sources;
    sources.reserve(mobs.size());
    std::vector<Platform::MeshRenderer*> renderers;
    renderers.reserve(mobs.size());
    const Platform::Matrix4x4& toBatch = transform().worldToLocalMatrix();
    std::int32_t vertices = 0;
    for (MobView* mob : mobs) {
        Platform::MeshRenderer* renderer = mob ? LowDetailRenderer(*mob) : nullptr;
        if (!renderer) continue;
        const std::shared_ptr<Platform::Mesh>& mesh = renderer->GetComponent<Platform::MeshFilter>()->sharedMesh;
        if (!renderers.empty() && (renderer->sharedMaterial() != renderers.front()->sharedMaterial() ||
                                   mesh->subMeshCount() != sources.front().mesh->subMeshCount()))
            continue;
        Platform::GameObject& model = renderer->gameObject();
        Entry& entry = _entries.emplace_back();
        entry.mob = Platform::ObjectRef<MobView>(*mob);
        entry.model = Platform::ObjectRef<Platform::GameObject>(model);
        entry.source = mesh;
        entry.position = model.transform().position();
        entry.firstVertex = vertices;
        entry.color = mob->Color;
        vertices += mesh->vertexCount();
        sources.push_back({mesh.get(), toBatch * model.transform().localToWorldMatrix()});
        renderers.push_back(renderer);
    }

    auto* filter = GetComponent<Platform::MeshFilter>();
    if (!filter) filter = &gameObject().AddComponent<Platform::MeshFilter>();
    auto* renderer = GetComponent<Platform::MeshRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<Platform::MeshRenderer>();
    _mesh = std::make_shared<Platform::Mesh>(Platform::Mesh::Combine(sources, std::string(ObjectName)));
    filter->sharedMesh = _mesh;
    if (!renderers.empty()) {
        for (int slot = 0; slot < _mesh->subMeshCount(); ++slot)
            renderer->SetSharedMaterial(renderers.front()->sharedMaterial(slot), slot);
        renderer->propertyBlock().SetColor(Platform::ShaderProperty::ToId(MobView::ColorProperty), Untinted);
    }

    _colors.assign(static_cast<std::size_t>(vertices), Untinted);
    _triangles.reserve(static_cast<std::size_t>(_mesh->indexCount()));
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        Paint(entry, PaintOf(*renderers[i]));
        entry.isBatched = true;
        entry.isDrawn = true;
        entry.model->SetActive(false);
    }
    _mesh->SetColors(_colors);
    Refresh();
}

void StaticMobsBatch::Paint(const Entry& entry, Platform::Color color) {
    const auto first = _colors.begin() + entry.firstVertex;
    std::fill(first, first + entry.source->vertexCount(), color);
}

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
        const bool drawn = mob->CurrentState() == MobView::State::LowPoly && mob->gameObject().activeInHierarchy();
        if (drawn != entry.isDrawn) {
            entry.isDrawn = drawn;
            shapeChanged = true;
        }
        if (drawn && mob->Color != entry.color) {
            entry.color = mob->Color;
            if (auto* renderer = model->GetComponent<Platform::MeshRenderer>()) Paint(entry, PaintOf(*renderer));
            paintChanged = true;
        }
    }
    if (shapeChanged) RebuildTriangles();
    if (paintChanged) _mesh->SetColors(_colors);
}

void StaticMobsBatch::RebuildTriangles() {
    for (int subMesh = 0; subMesh < _mesh->subMeshCount(); ++subMesh) {
        _triangles.clear();
        for (const Entry& entry : _entries) {
            if (!entry.isDrawn) continue;
            for (std::int32_t index : entry.source->GetTriangles(subMesh)) _triangles.push_back(index + entry.firstVertex);
        }
        _mesh->SetTriangles(_triangles, subMesh);
    }
}

void StaticMobsBatch::Release() {
    for (Entry& entry : _entries)
        if (entry.isBatched) Leave(entry);
    _entries.clear();
    if (_mesh) _mesh->Clear();
}

bool StaticMobsBatch::Contains(const MobView& mob) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&mob](const Entry& entry) { return entry.isBatched && entry.mob.get() == &mob; });
}

std::size_t StaticMobsBatch::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.isBatched; }));
}

} // namespace Game::Views::Gameplay
