/*
 * Checks a stored material against the shader it names, then builds the engine material from it.
 * Validation reports problems by field path, while building throws on an unknown shader.
 */
#include "game/foundation/settings/designer_material.h"

#include <optional>
#include <stdexcept>

#include "platform/render/components/mesh_renderer.h"
#include "platform/render/shader_kind.h"
#include "platform/render/shader_property.h"

namespace Game::Configs {

namespace {

// Turns the lookup's exception into an empty result, so each caller decides what an unknown name
// means.
std::optional<Platform::ShaderKind> KnownShader(const std::string& name) {
    try {
        return Platform::ShaderKindFromName(name);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace

void MaterialData::Validate(const FieldPath& path) const {
    try {
        // Called only for its exception, whose text becomes the message reported at the Shader
        // field.
        Platform::ShaderKindFromName(Shader);
    } catch (const std::invalid_argument& unknown) {
        path.RejectAt("Shader", unknown.what());
    }
    for (std::size_t i = 0; i < Floats.size(); ++i)
        if (!HasProperty(Floats[i].Name))
            path.RejectAt("Floats[" + std::to_string(i) + "].Name",
                          "the shader " + Shader + " has no property '" + Floats[i].Name + "'");
}

bool MaterialData::HasProperty(std::string_view name) const {
    const std::optional<Platform::ShaderKind> shader = KnownShader(Shader);
    // The empty check comes first, so an unknown shader yields false and the optional is never
    // dereferenced without a value.
    return shader && Platform::GetShaderInfo(*shader).defaults.Has(Platform::ShaderProperty::ToId(name));
}

std::shared_ptr<Platform::Material> MaterialData::Build(std::string name) const {
    const std::optional<Platform::ShaderKind> shader = KnownShader(Shader);
    if (!shader) throw std::logic_error("MaterialData::Build: unknown shader '" + Shader + "'; load the record first.");
    auto material = std::make_shared<Platform::Material>(*shader, std::move(name));
    material->SetColor(Color);
    // Applied in list order; Validate does not look for repeated names, so a name listed twice is
    // set twice, the later entry last.
    for (const MaterialFloatData& property : Floats) material->SetFloat(property.Name, property.Value);
    return material;
}

} // namespace Game::Configs
