/*
 * Keeps the lists of renderer components and cameras and collects the components' items for a
 * frame. A component joins the current rendering when it is enabled and remembers it in a back
 * pointer, through which it leaves again. The destructor clears those pointers, so components may
 * outlive the rendering. Neither list owns its members.
 */
#include "platform/render/components/scene_rendering.h"

#include <algorithm>
#include <utility>

#include "platform/render/components/camera_output.h"
#include "platform/render/primitives.h"

namespace Platform {

namespace {

// A plain unsynchronised pointer that ScopedSceneRendering sets and restores; it owns nothing.
SceneRendering* current = nullptr;

// Rig parts are unit primitives: height 1 along y, diameter 1.
constexpr float UnitRadius = 0.5f;
constexpr float UnitHeight = 1.0f;
// Figures are small on screen and many: low-poly parts keep a crowd cheap to draw.
constexpr int PartSegments = 8;
constexpr int PartCapRings = 2;
constexpr int HeadRings = 6;

} // namespace

RigPartMeshes::RigPartMeshes()
    : capsule(std::make_shared<Mesh>(Primitives::Capsule(UnitRadius, UnitHeight, PartSegments, PartCapRings))),
      box(std::make_shared<Mesh>(Primitives::Box())),
      sphere(std::make_shared<Mesh>(Primitives::Sphere(UnitRadius, PartSegments, HeadRings))) {}

const std::shared_ptr<Mesh>& RigPartMeshes::For(PartShape shape) const {
    // The function returns a reference, so the null result needs storage that outlives the call.
    static const std::shared_ptr<Mesh> none;
    switch (shape) {
    case PartShape::Capsule: return capsule;
    case PartShape::Box: return box;
    case PartShape::Sphere: return sphere;
    case PartShape::None: break;
    }
    return none;
}

void RenderComponent::OnEnable() {
    if (SceneRendering* rendering = SceneRendering::Current()) rendering->Add(*this);
}

void RenderComponent::OnDisable() {
    // Leaves the rendering it joined, which need not be the current one any more.
    if (_rendering) _rendering->Remove(*this);
}

SceneRendering::~SceneRendering() {
    for (RenderComponent* component : _renderers) component->_rendering = nullptr;
    for (CameraOutput* camera : _cameras) camera->_rendering = nullptr;
}

SceneRendering* SceneRendering::Current() { return current; }

void SceneRendering::Add(RenderComponent& component) {
    // A component is in one list at a time: a repeated Add, or one to a second rendering, does
    // nothing.
    if (component._rendering) return;
    component._rendering = this;
    component._index = _renderers.size();
    _renderers.push_back(&component);
}

// Draw order comes from the renderer's sort, so the list may swap its last member into the hole.
void SceneRendering::Remove(RenderComponent& component) {
    if (component._rendering != this) return;
    // Constant time through the stored index: removing A from A, B, C puts C in slot 0 with index
    // 0 and leaves C, B. Removing the last member just writes it onto itself before the pop.
    RenderComponent* last = _renderers.back();
    _renderers[component._index] = last;
    last->_index = component._index;
    _renderers.pop_back();
    component._rendering = nullptr;
}

void SceneRendering::AddCamera(CameraOutput& camera) {
    if (camera._rendering) return;
    camera._rendering = this;
    _cameras.push_back(&camera);
}

void SceneRendering::RemoveCamera(CameraOutput& camera) {
    if (camera._rendering != this) return;
    // Cameras store no index and are searched for; erasing keeps the order of the rest, which
    // decides between equal depths.
    std::erase(_cameras, &camera);
    camera._rendering = nullptr;
}

std::span<const RenderItem* const> SceneRendering::Gather() {
    _items.clear();
    // AppendItems must not enable or disable renderer components, as that would change the list
    // under this loop.
    for (RenderComponent* component : _renderers) component->AppendItems(_items);
    return _items;
}

std::span<CameraOutput* const> SceneRendering::Cameras() {
    // Insertion sort: stable, in place (std::stable_sort may allocate), and the list is short.
    for (std::size_t i = 1; i < _cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && _cameras[j]->depth < _cameras[j - 1]->depth; --j)
            std::swap(_cameras[j], _cameras[j - 1]);
    // The sorted order stays in the list, so the next call starts from it and picks up changed
    // depths.
    return _cameras;
}

ScopedSceneRendering::ScopedSceneRendering(SceneRendering& rendering) : _previous(current) { current = &rendering; }

// Scopes must end in the reverse order of their creation, or an outdated pointer is put back.
ScopedSceneRendering::~ScopedSceneRendering() { current = _previous; }

} // namespace Platform
