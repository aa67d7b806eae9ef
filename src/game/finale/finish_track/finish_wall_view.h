#pragma once
// The wall at the end of the finish track, labelled with the multiplier the next multiplier
// upgrade would reach ("X3.2").
//
// Template fields: "_multiplierText" (the TextRenderer of the label).

#include <string>

#include "platform/render/components/text_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

class FinishWallView final : public Platform::Cloneable<FinishWallView> {
public:
    /// Shows the multiplier as "X{0:0.0}".
    void SetMultiplier(float value);
    /// The label shown.
    const std::string& Label() const;

    void SetVisible(bool visible);
    bool IsVisible() const;
    float LocalZ() const;
    void SetLocalZ(float z);

    static void LoadFields(FinishWallView& view, Platform::FieldReader& fields);

private:
    Platform::ObjectRef<Platform::TextRenderer> _multiplierText;
};

} // namespace Game::Views::Gameplay
