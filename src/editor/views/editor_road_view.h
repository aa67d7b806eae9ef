#pragma once
// A road of the edited level in 3D: its surface (the road profile's mesh, modelled 40 long and
// stretched to the road's length) and its content, the parent of the objects drawn on it.
//
// Template fields: "_segmentTransform" (the EditorSegmentTransform on the road's object),
// "_meshFilter", "_content" (an object of the template).

#include <memory>

#include "editor/components/editor_buttons.h"
#include "platform/math/vector3.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace LevelEditor::Views {

class EditorRoadView : public Platform::Cloneable<EditorRoadView> {
public:
    /// The length the surface meshes are modelled for.
    static constexpr float DefaultRoadScale = 40.0f;

    /// The surface to show, modelled DefaultRoadScale long; shown at the road's present length.
    void SetSharedMesh(std::shared_ptr<const Platform::Mesh> mesh);
    /// The road's length: the segment's Size, and the surface stretched to it.
    void SetScale(float scale);
    float Size() const;
    /// The height of the walking surface (the mesh's first sub-mesh) above a point of the road,
    /// in the road's own coordinates; 0 off the surface or before a mesh and a length were given.
    float SurfaceHeightAt(float x, float z) const;
    /// Local position plus half the length along z.
    Platform::Vector3 CenterPosition() const;
    Platform::Transform& Content() const;
    Components::EditorSegmentTransform& SegmentTransform() const;
    /// The surface mesh shown; null before a mesh and a length were given.
    const std::shared_ptr<Platform::Mesh>& ShownMesh() const { return _shownMesh; }

    static void LoadFields(EditorRoadView& view, Platform::FieldReader& fields);

private:
    void Rebuild();

    Platform::ObjectRef<Components::EditorSegmentTransform> _segmentTransform;
    Platform::ObjectRef<Platform::MeshFilter> _meshFilter;
    Platform::ObjectRef<Platform::Transform> _content;
    std::shared_ptr<const Platform::Mesh> _sharedMesh;
    std::shared_ptr<Platform::Mesh> _shownMesh;
};

} // namespace LevelEditor::Views
