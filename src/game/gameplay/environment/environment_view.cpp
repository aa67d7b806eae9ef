/*
 * Applies position and colours to the sky, the water and the shared road materials. The scene's
 * template fills four object references, and waking then takes the water's material and finds the
 * shared material library; the water and shared-material setters throw until that has happened.
 * The sky's material is instead looked up through its renderer on each call. Setters write
 * straight to a material or transform and keep no copy of the value.
 */
#include "game/gameplay/environment/environment_view.h"

#include <stdexcept>
#include <string>

#include "platform/engine/engine.h"
#include "platform/render/shader_property.h"
#include "platform/scene/game_object.h"

namespace Game::Views::Gameplay {

namespace {

namespace P = Platform::ShaderProperty;

// Resolves a template reference at the moment of use, so an object destroyed after loading is
// reported by field and owner name instead of being dereferenced as null.
template <class T>
T& Require(const Platform::ObjectRef<T>& reference, const char* field, const Platform::GameObject& owner) {
    T* target = reference.get();
    if (!target)
        throw std::logic_error("EnvironmentView on '" + owner.name() + "': " + field +
                               " is not set or its object is gone; the scene's template must name it.");
    return *target;
}

// Replaces only z, so the x and y placed in the template survive.
void SetLocalZ(Platform::Transform& transform, float z) {
    Platform::Vector3 local = transform.localPosition();
    local.z = z;
    transform.SetLocalPosition(local);
}

} // namespace

void EnvironmentView::LoadFields(EnvironmentView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_skyTransform", view._skyTransform);
    fields.ReadReference("_waterTransform", view._waterTransform);
    fields.ReadReference("_skyRenderer", view._skyRenderer);
    fields.ReadReference("_waterRenderer", view._waterRenderer);
}

void EnvironmentView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<EnvironmentView>(TemplateTypeName, &EnvironmentView::LoadFields);
}

void EnvironmentView::Awake() {
    // Only the address is kept, so the water's renderer must outlive its use here and keep this
    // same material. A missing renderer throws at waking, before any setter runs.
    _waterMaterial = &Require(_waterRenderer, "_waterRenderer", gameObject()).material();
    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine) throw std::logic_error("EnvironmentView: the shared materials need a running engine.");
    _materials = &Platform::MaterialLibrary::ForAssets(engine->AssetsFolder());
}

Platform::Material& EnvironmentView::WaterMaterial() const {
    if (!_waterMaterial) throw std::logic_error("EnvironmentView: the water material is taken when the view wakes.");
    return *_waterMaterial;
}

Platform::Material& EnvironmentView::SkyMaterial() const {
    // Because this is the renderer's shared material, a change made through it reaches whatever
    // else draws with that material.
    const std::shared_ptr<Platform::Material>& material = Require(_skyRenderer, "_skyRenderer", gameObject()).sharedMaterial();
    if (!material) throw std::logic_error("EnvironmentView: the sky's renderer has no material.");
    return *material;
}

Platform::Material& EnvironmentView::SharedMaterial(std::string_view name) const {
    if (!_materials) throw std::logic_error("EnvironmentView: the shared materials are found when the view wakes.");
    return *_materials->Get(name);
}

void EnvironmentView::SetPosition(Platform::Vector3 position) {
    // The divisor is negative, so the offset falls as z grows: z = 50 gives -0.25 and z = 200
    // gives -1. Needing the water material first also means that a call before waking throws with
    // neither object moved.
    WaterMaterial().SetFloat(P::Offset, position.z / WaterOffsetDistance);
    // The world z is written as a local z, so the two agree only while the parent adds no offset,
    // rotation or scale along z.
    SetLocalZ(Require(_skyTransform, "_skyTransform", gameObject()), position.z);
    SetLocalZ(Require(_waterTransform, "_waterTransform", gameObject()), position.z);
}

void EnvironmentView::SetSkyHue(float hue) { SkyMaterial().SetFloat(P::Hue, hue); }

void EnvironmentView::SetWaterColors(Platform::Color main, Platform::Color ripple) {
    WaterMaterial().SetColor(P::Color, main);
    WaterMaterial().SetColor(P::RippleColor, ripple);
}

void EnvironmentView::SetWaterFogColor(Platform::Color fog) { WaterMaterial().SetColor(P::FogColor, fog); }

void EnvironmentView::SetSharedColor(std::string_view name, Platform::Color color) {
    SharedMaterial(name).SetColor(P::Color, color);
}

void EnvironmentView::SetSharedFogColor(std::string_view name, Platform::Color fog) {
    SharedMaterial(name).SetColor(P::FogColor, fog);
}

} // namespace Game::Views::Gameplay
