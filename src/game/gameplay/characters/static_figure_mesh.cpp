/*
 * Bakes one pose of a rig into a single mesh. LoadFields reads the template's fields and hands
 * them to Build, which samples the clip, places a primitive at each joint that has a shape and
 * merges them into _mesh. Awake later passes that mesh to the object's MeshFilter, so Build has to
 * come first for there to be something to draw.
 */
#include "game/gameplay/characters/static_figure_mesh.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/pose.h"
#include "platform/animation/rig.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/game_object.h"

namespace Game::Views::Gameplay {

namespace {

// The unit primitives of rig parts (see Platform::PartShape): height 1 along y, diameter 1.
constexpr float UnitRadius = 0.5f;
constexpr float UnitHeight = 1.0f;

} // namespace

// Segments and clip are checked before _mesh is touched, so either throw leaves an earlier mesh in
// place.
void StaticFigureMesh::Build(const Platform::ClipLibrary& library, std::string_view clipName, float time, int segments) {
    if (segments < MinSegments || segments > MaxSegments)
        throw std::invalid_argument("segments must be in " + std::to_string(MinSegments) + " … " +
                                    std::to_string(MaxSegments) + ", not " + std::to_string(segments));
    const std::shared_ptr<const Platform::AnimationClip> clip = library.Find(clipName);
    if (!clip)
        throw std::invalid_argument("clip library '" + library.Name() + "' has no clip '" + std::string(clipName) + "'");
    const Platform::Rig& rig = library.GetRig();
    Platform::Pose pose(rig.JointCount());
    clip->Sample(time, pose);
    Platform::PoseMatrices matrices(rig);
    // The identity root keeps the parts in the figure's own space; the object's transform then
    // places the whole mesh.
    matrices.Compute(pose, Platform::Matrix4x4::identity());

    // Roundness follows from segments, with floors for small counts: 3 segments give 2 rings and 1
    // as the capsule's last argument, 48 give 24 and 12.
    const int rings = std::max(2, segments / 2);
    const Platform::Mesh capsule = Platform::Primitives::Capsule(UnitRadius, UnitHeight, segments, std::max(1, rings / 2));
    const Platform::Mesh box = Platform::Primitives::Box();
    const Platform::Mesh sphere = Platform::Primitives::Sphere(UnitRadius, segments, rings);
    std::vector<Platform::CombineInstance> parts;
    for (std::size_t joint = 0; joint < rig.JointCount(); ++joint) {
        const Platform::Mesh* shape = nullptr;
        switch (rig.Joint(joint).shape) {
        case Platform::PartShape::Capsule: shape = &capsule; break;
        case Platform::PartShape::Box: shape = &box; break;
        case Platform::PartShape::Sphere: shape = &sphere; break;
        case Platform::PartShape::None: break;
        }
        // A joint with shape None adds no geometry. The entries point at the three local meshes
        // above, which must live until Combine has run.
        if (shape) parts.push_back({shape, matrices.PartWorld()[joint]});
    }
    _mesh = std::make_shared<Platform::Mesh>(
        Platform::Mesh::Combine(parts, rig.Name() + " " + std::string(clipName) + " x" + std::to_string(segments)));
}

void StaticFigureMesh::Awake() {
    auto* filter = gameObject().GetComponent<Platform::MeshFilter>();
    if (!filter) filter = &gameObject().AddComponent<Platform::MeshFilter>();
    filter->sharedMesh = _mesh;
}

void StaticFigureMesh::LoadFields(StaticFigureMesh& figure, Platform::FieldReader& fields,
                                  const Platform::AnimationAssets& assets) {
    std::string libraryName;
    std::string clip;
    float time = 0.0f;
    int segments = 0;
    fields.Read("clips", libraryName);
    fields.Read("clip", clip);
    fields.ReadOptional("time", time);
    fields.Read("segments", segments);
    const std::shared_ptr<const Platform::ClipLibrary> library = assets.FindClips(libraryName);
    // The library is dereferenced below, so this relies on Fail not returning.
    if (!library) fields.Fail("clips", "no clip library '" + libraryName + "' in the animation assets");
    try {
        figure.Build(*library, clip, time, segments);
    } catch (const std::invalid_argument& fault) {
        // Build throws the same type for both faults, so the clip is looked up again to pick the
        // field to blame: when it is found, segments is named.
        fields.Fail(clip.empty() || library->Find(clip) ? "segments" : "clip", fault.what());
    }
}

} // namespace Game::Views::Gameplay
