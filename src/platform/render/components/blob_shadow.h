#pragma once
// A soft round shadow on the ground under a figure ("BlobShadow"): one flat quad at the object's
// position, lifted a little off the ground, as wide as "radius" times the object's largest
// horizontal world scale. Every shadow draws the one shared shadow material with one shared
// quad, so all the shadows of a scene are one instanced draw call.
//
// A shadow shows while one of its casters is shown: "casters" names objects below this one (paths
// such as "Animated" or "Static/LowPoly") whose RigRenderer or MeshRenderer is enabled — their
// objects need not be active, so a figure drawn through a batch still casts. With no casters it
// always shows.
//
// Template fields: {"radius": > 0, "casters"?: [paths], "lift"?: metres above the object (default
// 0.02), "material"?: a shared material (default: a Shadow material of the engine)}.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/components/scene_rendering.h"
#include "platform/render/material_library.h"
#include "platform/scene/field_reader.h"

namespace Platform {

class BlobShadow final : public Cloneable<BlobShadow, RenderComponent> {
public:
    static constexpr float DefaultLift = 0.02f;

    BlobShadow();
    /// A copy finds its casters again below its own object.
    BlobShadow(const BlobShadow& other);

    float radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    /// Whether the shadow is drawn now (a caster is shown, or it has none).
    bool IsCast();

    void AppendItems(std::vector<const RenderItem*>& items) override;

    static void LoadFields(BlobShadow& shadow, FieldReader& fields, MaterialLibrary& materials);

private:
    void ResolveCasters();

    RenderItem _item;
    float _radius = 0.5f;
    float _lift = DefaultLift;
    std::vector<std::string> _casterPaths;
    std::vector<Component*> _casters;
    bool _resolved = false;
};

} // namespace Platform
