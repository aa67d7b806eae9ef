#pragma once
// The material slots of one renderer (one per sub-mesh), with the engine's copy-on-write rule:
// Shared() is what is drawn and may be used by many renderers; Instance() gives this renderer a
// copy of its own on first use and keeps drawing that copy.

#include <memory>
#include <span>
#include <vector>

#include "platform/render/material.h"

namespace Platform {

class RendererMaterials {
public:
    RendererMaterials() = default;
    explicit RendererMaterials(std::shared_ptr<Material> material) { SetShared(0, std::move(material)); }
    /// A copy (a cloned object's renderer) draws the same materials, but none of them is its own:
    /// its first Instance() call makes its own copy.
    RendererMaterials(const RendererMaterials& other);
    RendererMaterials& operator=(const RendererMaterials& other);
    RendererMaterials(RendererMaterials&&) noexcept = default;
    RendererMaterials& operator=(RendererMaterials&&) noexcept = default;

    int count() const { return static_cast<int>(_slots.size()); }
    void Resize(int count);

    /// The material drawn in a slot; none for a slot beyond count().
    const std::shared_ptr<Material>& Shared(int slot = 0) const;
    /// Draws `material` in the slot (growing the slot list as needed). Setting back a material
    /// that was this renderer's instance makes it the instance again.
    void SetShared(int slot, std::shared_ptr<Material> material);
    void SetShared(std::shared_ptr<Material> material) { SetShared(0, std::move(material)); }

    /// This renderer's own copy of the slot's material, made from the material drawn now on the
    /// first call (and again after SetShared put another material in) and named "<name>
    /// (Instance)". Throws std::logic_error when the slot has no material to copy.
    const std::shared_ptr<Material>& Instance(int slot = 0);
    /// True when the slot draws this renderer's own copy.
    bool IsInstance(int slot = 0) const;

    std::span<const std::shared_ptr<Material>> all() const { return _slots; }

private:
    std::vector<std::shared_ptr<Material>> _slots;
    std::vector<std::shared_ptr<Material>> _instances;
};

} // namespace Platform
