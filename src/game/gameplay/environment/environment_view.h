#pragma once
// The scenery around the track: water below, sky behind, and the shared materials of the road
// (floor, see-through floor, borders) and of everything whose fog follows the sky. Both the sky
// and the water travel with the hero; the water's ripples scroll with the distance run.
//
// Template fields ("EnvironmentView"), each the path of an object in the template:
//   "_skyTransform", "_waterTransform"  the objects moved along z with the hero
//   "_skyRenderer", "_waterRenderer"    their MeshRenderers (the sky draws the Sky shader, the
//                                       water the Water shader)
// The water takes its renderer's own material when the view wakes; the sky's is whatever its
// renderer names (a shared material, so its fog colour can follow with the others).

#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material_library.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

class EnvironmentView final : public Platform::Cloneable<EnvironmentView> {
public:
    static constexpr const char* TemplateTypeName = "EnvironmentView";
    /// Metres of road per whole turn of the water's ripple offset.
    static constexpr float WaterOffsetDistance = -200.0f;

    /// The water's "_Offset" = position.z / WaterOffsetDistance; the sky's and the water's local
    /// z = position.z.
    void SetPosition(Platform::Vector3 position);
    /// The sky material's "_Hue".
    void SetSkyHue(float hue);
    /// The water material's "_Color" and "_RippleColor".
    void SetWaterColors(Platform::Color main, Platform::Color ripple);
    /// The water material's "_FogColor".
    void SetWaterFogColor(Platform::Color fog);
    /// "_Color" of the shared material `name`.
    void SetSharedColor(std::string_view name, Platform::Color color);
    /// "_FogColor" of the shared material `name`.
    void SetSharedFogColor(std::string_view name, Platform::Color fog);

    /// The water's own material and the sky's material (after waking).
    Platform::Material& WaterMaterial() const;
    Platform::Material& SkyMaterial() const;
    /// The shared material `name` of the scene's assets; throws Platform::MaterialError.
    Platform::Material& SharedMaterial(std::string_view name) const;

    static void LoadFields(EnvironmentView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

    void Awake() override;

private:
    Platform::ObjectRef<Platform::Transform> _skyTransform;
    Platform::ObjectRef<Platform::Transform> _waterTransform;
    Platform::ObjectRef<Platform::MeshRenderer> _skyRenderer;
    Platform::ObjectRef<Platform::MeshRenderer> _waterRenderer;
    Platform::Material* _waterMaterial = nullptr;
    Platform::MaterialLibrary* _materials = nullptr;
};

} // namespace Game::Views::Gameplay
