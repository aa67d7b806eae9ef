#pragma once
// The seam between scene components and the renderer. Renderer components (mesh, rig, particle
// renderers) join the current SceneRendering while they are enabled on an active object; each
// frame the host asks it to Gather() their items — every renderer writes its world matrices from
// its transform first — and draws them through every camera output, showcase cameras first.
//
// The host installs one with ScopedSceneRendering before it builds scenes; without one (a plain
// scene test) renderer components keep their items but nobody collects them. Main thread only;
// steady frames allocate nothing (the item list keeps its storage).

#include <cstddef>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "platform/animation/rig.h"
#include "platform/render/render_item.h"
#include "platform/scene/component.h"

namespace Platform {

class SceneRendering;
class CameraOutput;

/// The unit primitives rig parts are drawn with (see PartShape), shared by every figure.
struct RigPartMeshes {
    RigPartMeshes();
    std::shared_ptr<Mesh> capsule;
    std::shared_ptr<Mesh> box;
    std::shared_ptr<Mesh> sphere;

    /// The mesh of a part shape; null for PartShape::None.
    const std::shared_ptr<Mesh>& For(PartShape shape) const;
};

/// The base of the components that hand render items to the renderer.
class RenderComponent : public Component {
public:
    /// Brings the component's items up to date with its object and appends the visible ones.
    virtual void AppendItems(std::vector<const RenderItem*>& items) = 0;

protected:
    RenderComponent() = default;
    /// The rendering the component is listed in, or null.
    SceneRendering* rendering() const { return _rendering; }
    RenderComponent(const RenderComponent& other) : Component(other) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SceneRendering;
    SceneRendering* _rendering = nullptr;
    std::size_t _index = 0;
};

class SceneRendering {
public:
    SceneRendering() = default;
    /// Every component still listed is dropped from the list (it keeps working, unlisted).
    ~SceneRendering();
    SceneRendering(const SceneRendering&) = delete;
    SceneRendering& operator=(const SceneRendering&) = delete;

    /// The one the host installed, or null.
    static SceneRendering* Current();

    void Add(RenderComponent& component);
    void Remove(RenderComponent& component);
    void AddCamera(CameraOutput& camera);
    void RemoveCamera(CameraOutput& camera);

    /// The items of every listed renderer, refreshed from their objects; valid until the next
    /// Gather or until a renderer goes away.
    std::span<const RenderItem* const> Gather();
    /// The enabled camera outputs, in the order they draw (see CameraOutput::depth).
    std::span<CameraOutput* const> Cameras();
    std::size_t rendererCount() const { return _renderers.size(); }
    const RigPartMeshes& PartMeshes() const { return _partMeshes; }

private:
    std::vector<RenderComponent*> _renderers;
    std::vector<CameraOutput*> _cameras;
    std::vector<const RenderItem*> _items;
    RigPartMeshes _partMeshes;
};

/// Makes `rendering` the current one for its lifetime (the previous one comes back after).
class ScopedSceneRendering {
public:
    explicit ScopedSceneRendering(SceneRendering& rendering);
    ~ScopedSceneRendering();
    ScopedSceneRendering(const ScopedSceneRendering&) = delete;
    ScopedSceneRendering& operator=(const ScopedSceneRendering&) = delete;

private:
    SceneRendering* _previous;
};

} // namespace Platform
