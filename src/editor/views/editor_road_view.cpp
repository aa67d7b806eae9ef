/*
 * Shows a road as a mesh stretched to its length and answers height queries on that surface. A new
 * source mesh or length leads to Rebuild, which makes a fresh stretched copy and hands it to the
 * mesh filter. SurfaceHeightAt reads the same copy, so its heights agree with the mesh on display.
 */
#include "editor/views/editor_road_view.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "game/gameplay/lava/lava_view.h"
#include "platform/scene/game_object.h"

namespace LevelEditor::Views {

namespace {

template <class T>
T& Require(const Platform::ObjectRef<T>& reference, const char* field, const Platform::Component& view) {
    T* target = reference.get();
    if (!target)
        throw std::logic_error("EditorRoadView on '" + view.name() + "': " + field +
                               " is not set; give the template's EditorRoadView that object");
    return *target;
}

} // namespace

void EditorRoadView::SetSharedMesh(std::shared_ptr<const Platform::Mesh> mesh) {
    _sharedMesh = std::move(mesh);
    Rebuild();
}

void EditorRoadView::SetScale(float scale) {
    SegmentTransform().Size = scale;
    Rebuild();
}

float EditorRoadView::Size() const { return SegmentTransform().Size; }

void EditorRoadView::Rebuild() {
    // Nothing is built until both a mesh and a positive length are present, so SetSharedMesh and
    // SetScale may come in either order.
    if (!_sharedMesh || Size() <= 0.0f) return;
    // Stretching starts from the unstretched source each time, so length changes don't add up:
    // length 60 gives the factor 60 / 40 = 1.5.
    _shownMesh = std::make_shared<Platform::Mesh>(
        Game::Views::Gameplay::LavaView::GetStretchedMesh(*_sharedMesh, Size() / DefaultRoadScale));
    _shownMesh->RecalculateBounds();
    Require(_meshFilter, "_meshFilter", *this).sharedMesh = _shownMesh;
}

float EditorRoadView::SurfaceHeightAt(float x, float z) const {
    if (!_shownMesh) return 0.0f;
    const std::vector<Platform::Vector3>& vertices = _shownMesh->vertices();
    const std::vector<std::int32_t>& triangles = _shownMesh->GetTriangles(0);
    float height = 0.0f;
    // Tells "nothing hit yet" from a height of 0, so a surface below 0 is still reported.
    bool found = false;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Platform::Vector3& a = vertices[static_cast<std::size_t>(triangles[i])];
        const Platform::Vector3& b = vertices[static_cast<std::size_t>(triangles[i + 1])];
        const Platform::Vector3& c = vertices[static_cast<std::size_t>(triangles[i + 2])];
        // Barycentric weights of (x, z) in the triangle seen from above.
        const float area = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        // A triangle seen edge-on from above would divide by zero below.
        if (area == 0.0f) continue;
        // With a (0, 0), b (4, 0), c (0, 4) in (x, z), area is 16 and the point (1, 1) gets u 0.5,
        // v 0.25, w 0.25; corner heights 0, 4, 8 then give y = 3.
        const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / area;
        const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / area;
        const float w = 1.0f - u - v;
        // A weight of 0 lies on an edge and counts as inside, so neighbouring triangles leave no
        // gap.
        if (u < 0.0f || v < 0.0f || w < 0.0f) continue;
        const float y = u * a.y + v * b.y + w * c.y;
        // The highest surface wins, as a ray cast from above would find it.
        if (!found || y > height) height = y;
        found = true;
    }
    return height;
}

Platform::Vector3 EditorRoadView::CenterPosition() const {
    return transform().localPosition() + Platform::Vector3{0.0f, 0.0f, Size() * 0.5f};
}

Platform::Transform& EditorRoadView::Content() const { return Require(_content, "_content", *this); }

Components::EditorSegmentTransform& EditorRoadView::SegmentTransform() const {
    return Require(_segmentTransform, "_segmentTransform", *this);
}

void EditorRoadView::LoadFields(EditorRoadView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_segmentTransform", view._segmentTransform);
    fields.ReadReference("_meshFilter", view._meshFilter);
    fields.ReadReference("_content", view._content);
}

} // namespace LevelEditor::Views
