#pragma once
// The stored form of a material inside a settings asset: a shader of the renderer by name, the
// main colour and float properties by their shader names.
//
//     "RainbowMaterial": {"Shader": "LitRainbow", "Color": {"r": 1, "g": 1, "b": 1, "a": 1},
//                         "Floats": [{"Name": "_Speed", "Value": 0.5}]}
//
// Properties not named keep the shader's defaults. The shader must exist and every float must
// be one of its properties; the record checks both itself.

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"
#include "platform/math/color.h"
#include "platform/render/material.h"

namespace Game::Configs {

struct MaterialFloatData {
    /// The shader property ("_Speed").
    std::string Name;
    float Value = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{Field("Name", &MaterialFloatData::Name).NonEmpty(), Field("Value", &MaterialFloatData::Value)};
    }
};

struct MaterialData {
    /// A shader of the renderer ("Lit", "LitRainbow", ...).
    std::string Shader;
    Platform::Color Color;
    std::vector<MaterialFloatData> Floats;

    static constexpr auto Fields() {
        return std::tuple{Field("Shader", &MaterialData::Shader).NonEmpty(),
                          Field("Color", &MaterialData::Color).Min(0).Max(1),
                          Field("Floats", &MaterialData::Floats)};
    }
    /// A known shader, and floats that are its properties.
    void Validate(const FieldPath& path) const;

    /// True when the shader has the property `name`; false for an unknown shader.
    bool HasProperty(std::string_view name) const;
    /// A new material of these values, named `name`.
    std::shared_ptr<Platform::Material> Build(std::string name) const;
};

} // namespace Game::Configs
