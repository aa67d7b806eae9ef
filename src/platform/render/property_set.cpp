/*
 * Keeps typed values in a flat list that is searched linearly by id. Setters go through Slot,
 * which finds or creates the single entry of an id, and getters go through Find and then check the
 * type.
 */
#include "platform/render/property_set.h"

#include <algorithm>

namespace Platform {
namespace {

PropertyValue Blank(PropertyId id, PropertyType type) {
    PropertyValue value;
    value.id = id;
    value.type = type;
    return value;
}

} // namespace

// The reference lasts only until the list next changes, as growth may move the entries; the
// setters assign through it at once.
PropertyValue& PropertySet::Slot(PropertyId id, PropertyType type) {
    auto found = std::find_if(_values.begin(), _values.end(), [id](const PropertyValue& v) { return v.id == id; });
    if (found == _values.end()) {
        _values.push_back(Blank(id, type));
        return _values.back();
    }
    // A change of type resets the whole entry, so a former texture is not kept alive by a value
    // that is now a number.
    if (found->type != type) *found = Blank(id, type);
    return *found;
}

void PropertySet::SetFloat(PropertyId id, float value) { Slot(id, PropertyType::Float).number = value; }

void PropertySet::SetColor(PropertyId id, Color value) { Slot(id, PropertyType::Color).color = value; }

void PropertySet::SetTexture(PropertyId id, std::shared_ptr<Texture2D> texture) {
    Slot(id, PropertyType::Texture).texture = std::move(texture);
}

const PropertyValue* PropertySet::Find(PropertyId id) const {
    auto found = std::find_if(_values.begin(), _values.end(), [id](const PropertyValue& v) { return v.id == id; });
    return found == _values.end() ? nullptr : &*found;
}

float PropertySet::GetFloat(PropertyId id) const {
    const PropertyValue* value = Find(id);
    // There is no conversion: a colour read as a float gives 0.
    return value != nullptr && value->type == PropertyType::Float ? value->number : 0.0f;
}

Color PropertySet::GetColor(PropertyId id) const {
    const PropertyValue* value = Find(id);
    return value != nullptr && value->type == PropertyType::Color ? value->color : Color::clear();
}

const std::shared_ptr<Texture2D>& PropertySet::GetTexture(PropertyId id) const {
    // A miss needs an object that outlives the call, because the result is a reference.
    static const std::shared_ptr<Texture2D> none;
    const PropertyValue* value = Find(id);
    return value != nullptr && value->type == PropertyType::Texture ? value->texture : none;
}

void PropertySet::Remove(PropertyId id) {
    std::erase_if(_values, [id](const PropertyValue& v) { return v.id == id; });
}

} // namespace Platform
