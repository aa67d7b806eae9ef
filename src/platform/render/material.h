#pragma once
// A shader with its property values. Materials are shared by the renderers that use them: a
// change shows on every one. A renderer that needs its own values takes its own instance
// (RendererMaterials::Instance), a copy made on first use.

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/property_set.h"
#include "platform/render/shader_kind.h"

namespace Platform {

class Material {
public:
    /// Starts with the shader's properties at their defaults and the shader's render queue.
    explicit Material(ShaderKind shader, std::string name = {});

    std::string name;

    ShaderKind shader() const { return _shader; }
    /// Switches shader: properties the new shader has and this material lacks get their defaults;
    /// the render queue becomes the new shader's.
    void SetShader(ShaderKind shader);

    int renderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    /// Blended and sorted back to front (queue at or above RenderQueue::Transparent).
    bool isTransparent() const { return _renderQueue >= RenderQueue::Transparent; }

    void SetFloat(PropertyId id, float value) { _properties.SetFloat(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(ShaderProperty::ToId(name), value); }
    void SetColor(PropertyId id, Color value) { _properties.SetColor(id, value); }
    void SetColor(std::string_view name, Color value) { SetColor(ShaderProperty::ToId(name), value); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture2D> texture) { _properties.SetTexture(id, std::move(texture)); }

    /// 0, transparent black or none when the material has no such property.
    float GetFloat(PropertyId id) const { return _properties.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(ShaderProperty::ToId(name)); }
    Color GetColor(PropertyId id) const { return _properties.GetColor(id); }
    Color GetColor(std::string_view name) const { return GetColor(ShaderProperty::ToId(name)); }
    const std::shared_ptr<Texture2D>& GetTexture(PropertyId id) const { return _properties.GetTexture(id); }
    bool HasProperty(PropertyId id) const { return _properties.Has(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(ShaderProperty::ToId(name)); }

    /// The main colour, "_Color".
    Color color() const { return GetColor(ShaderProperty::Color); }
    void SetColor(Color value) { SetColor(ShaderProperty::Color, value); }
    /// The main texture, "_MainTex"; none draws as plain white.
    const std::shared_ptr<Texture2D>& mainTexture() const { return GetTexture(ShaderProperty::MainTex); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(ShaderProperty::MainTex, std::move(texture)); }

    const PropertySet& properties() const { return _properties; }

private:
    ShaderKind _shader;
    int _renderQueue;
    PropertySet _properties;
};

} // namespace Platform
