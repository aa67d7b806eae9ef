/*
 * Checks what limits on single fields cannot: the order of two bounds, and a property that the
 * chosen shader must have.
 */
#include "game/finale/rage/rage_settings.h"

#include <string>

namespace Game::Configs {

namespace {

void RequireOrdered(const FieldPath& path, const std::string& name, const Plugins::Tavix::DataTypes::FloatRange& range) {
    // Equal bounds pass, giving a range of one value; Min 2 with Max 1 fails on the Max field.
    if (range.Max < range.Min)
        path.FailAt(name + ".Max", "must be >= " + name + ".Min (" + std::to_string(range.Min) + ")");
}

} // namespace

void RageSettings::Validate(const FieldPath& path) const {
    RequireOrdered(path, "MagnetDistance", MagnetDistance);
    RequireOrdered(path, "MagnetLerpSpeed", MagnetLerpSpeed);
    if (!RainbowMaterial.HasProperty(ScaleProperty))
        path.RejectAt("RainbowMaterial.Shader", "the shader " + RainbowMaterial.Shader + " has no property '" +
                                                    ScaleProperty + "', which follows the hero's scale");
}

} // namespace Game::Configs
