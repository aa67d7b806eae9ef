/*
 * Keeps two parallel lists, the material drawn in each slot and the copy last made for it; a slot
 * counts as this renderer's own when both hold the same pointer. Instance() copies only when they
 * differ, then stores the copy in both. SetShared() replaces only the drawn one, so an earlier
 * copy stays remembered and is recognised if it is set back.
 */
#include "platform/render/renderer_materials.h"

#include <stdexcept>
#include <string>

namespace Platform {

namespace {

constexpr const char* InstanceSuffix = " (Instance)";

} // namespace

RendererMaterials::RendererMaterials(const RendererMaterials& other)
    : _slots(other._slots), _instances(other._slots.size()) {}

RendererMaterials& RendererMaterials::operator=(const RendererMaterials& other) {
    if (this == &other) return *this;
    _slots = other._slots;
    // Nulls drop the copies made so far; a kept one could make IsInstance() true for a material
    // that the other renderer also draws.
    _instances.assign(other._slots.size(), nullptr);
    return *this;
}

void RendererMaterials::Resize(int count) {
    auto size = static_cast<std::size_t>(std::max(count, 0));
    _slots.resize(size);
    _instances.resize(size);
}

const std::shared_ptr<Material>& RendererMaterials::Shared(int slot) const {
    static const std::shared_ptr<Material> none;
    return slot >= 0 && slot < count() ? _slots[static_cast<std::size_t>(slot)] : none;
}

void RendererMaterials::SetShared(int slot, std::shared_ptr<Material> material) {
    if (slot < 0) throw std::out_of_range("RendererMaterials: slot " + std::to_string(slot) + " does not exist.");
    if (slot >= count()) Resize(slot + 1);
    _slots[static_cast<std::size_t>(slot)] = std::move(material);
}

const std::shared_ptr<Material>& RendererMaterials::Instance(int slot) {
    const std::shared_ptr<Material>& current = Shared(slot);
    if (!current) {
        throw std::logic_error("RendererMaterials: slot " + std::to_string(slot) +
                               " has no material to copy; set a shared material first.");
    }
    auto index = static_cast<std::size_t>(slot);
    // They differ on the first call, when the remembered copy is null, and after another material
    // was set. A repeated call finds them equal and copies nothing.
    if (_instances[index] != current) {
        _instances[index] = std::make_shared<Material>(*current);
        _instances[index]->name += InstanceSuffix;
        _slots[index] = _instances[index];
    }
    return _slots[index];
}

bool RendererMaterials::IsInstance(int slot) const {
    // Without the null test, an empty slot that never had a copy would compare null with null and
    // pass as an instance.
    return slot >= 0 && slot < count() && _slots[static_cast<std::size_t>(slot)] &&
           _slots[static_cast<std::size_t>(slot)] == _instances[static_cast<std::size_t>(slot)];
}

} // namespace Platform
