/*
 * Sets a material up from its shader's GetShaderInfo entry and later moves it to another shader
 * without losing values.
 */
#include "platform/render/material.h"

namespace Platform {

Material::Material(ShaderKind shader, std::string name)
    : name(std::move(name)), _shader(shader), _renderQueue(GetShaderInfo(shader).renderQueue),
      _properties(GetShaderInfo(shader).defaults) {}

void Material::SetShader(ShaderKind shader) {
    _shader = shader;
    const ShaderInfo& info = GetShaderInfo(shader);
    _renderQueue = info.renderQueue;
    for (const PropertyValue& value : info.defaults.values()) {
        // A value already present wins over the new default. Nothing is removed either, so
        // properties the new shader lacks are still there after switching back.
        if (_properties.Has(value.id)) continue;
        switch (value.type) {
        case PropertyType::Float: _properties.SetFloat(value.id, value.number); break;
        case PropertyType::Color: _properties.SetColor(value.id, value.color); break;
        case PropertyType::Texture: _properties.SetTexture(value.id, value.texture); break;
        }
    }
}

} // namespace Platform
