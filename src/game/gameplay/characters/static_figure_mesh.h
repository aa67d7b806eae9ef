#pragma once
// A figure frozen in one pose as a single mesh ("StaticFigureMesh" in templates): the parts of a
// rig, posed by a clip at a given time, merged into one mesh when the template is read. Every
// copy of the template shares that mesh, so a crowd of static figures with one material draws
// instanced. When the object wakes the mesh goes into its MeshFilter (one is added when absent),
// which its MeshRenderer draws.
//
// Template fields: "clips" (a clip library; its rig is the figure), "clip" (the pose), "time"
// (seconds into the clip, default 0), "segments" (round segments of the parts, 3 … 48; more is
// smoother and costs more vertices).

#include <memory>

#include "platform/animation/animation_assets.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"

namespace Game::Views::Gameplay {

class StaticFigureMesh final : public Platform::Cloneable<StaticFigureMesh> {
public:
    static constexpr int MinSegments = 3;
    static constexpr int MaxSegments = 48;

    /// The figure's mesh; null before it was made.
    const std::shared_ptr<Platform::Mesh>& Mesh() const { return _mesh; }
    /// Makes the mesh of `library`'s rig posed by its clip `clip` at `time`; throws
    /// std::invalid_argument for an unknown clip or segments outside MinSegments … MaxSegments.
    void Build(const Platform::ClipLibrary& library, std::string_view clip, float time, int segments);

    static void LoadFields(StaticFigureMesh& figure, Platform::FieldReader& fields, const Platform::AnimationAssets& assets);

protected:
    void Awake() override;

private:
    std::shared_ptr<Platform::Mesh> _mesh;
};

} // namespace Game::Views::Gameplay
