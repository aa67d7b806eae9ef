#pragma once
// Named shader values: floats, colours and textures keyed by interned property id. Materials hold
// one set; a renderer's property block holds the few values it overrides.

#include <memory>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/shader_property.h"
#include "platform/render/texture.h"

namespace Platform {

enum class PropertyType { Float, Color, Texture };

struct PropertyValue {
    PropertyId id;
    PropertyType type = PropertyType::Float;
    float number = 0.0f;
    Color color;
    std::shared_ptr<Texture2D> texture;
};

class PropertySet {
public:
    void SetFloat(PropertyId id, float value);
    void SetColor(PropertyId id, Color value);
    void SetTexture(PropertyId id, std::shared_ptr<Texture2D> texture);

    /// The value, or 0 / transparent black / none when the set has no such property of that type.
    float GetFloat(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    const std::shared_ptr<Texture2D>& GetTexture(PropertyId id) const;

    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    const PropertyValue* Find(PropertyId id) const;
    void Remove(PropertyId id);
    void Clear() { _values.clear(); }
    bool empty() const { return _values.empty(); }
    std::span<const PropertyValue> values() const { return _values; }

private:
    PropertyValue& Slot(PropertyId id, PropertyType type);

    std::vector<PropertyValue> _values;
};

} // namespace Platform
