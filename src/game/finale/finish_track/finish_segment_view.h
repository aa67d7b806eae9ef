#pragma once
// One segment of the finish track: a coloured tile labelled with its multiplier ("X1.2").
//
// Template fields: "_multiplierText" (the TextRenderer of the label), "_renderer" (the
// MeshRenderer of the part that takes the segment's colour; the rest of the model keeps its own).

#include "platform/math/color.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/text_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Game::Views::Gameplay {

class FinishSegmentView final : public Platform::Cloneable<FinishSegmentView> {
public:
    /// The multiplier last given.
    float Multiplier() const { return _multiplier; }
    /// True while the segment shows a colour of the not-reached gradient.
    bool IsGrayScale() const { return _isGrayScale; }
    Platform::Color Color() const { return _color; }

    void SetColor(Platform::Color color, bool isGrayScale);
    /// Records the multiplier and shows it as "X{0:0.0}".
    void SetMultiplier(float value);
    /// The label shown.
    const std::string& Label() const;

    void SetVisible(bool visible);
    bool IsVisible() const;
    /// Position along the track, in the track's space.
    float LocalZ() const;
    void SetLocalZ(float z);

    static void LoadFields(FinishSegmentView& view, Platform::FieldReader& fields);

private:
    Platform::ObjectRef<Platform::TextRenderer> _multiplierText;
    Platform::ObjectRef<Platform::MeshRenderer> _renderer;
    float _multiplier = 0.0f;
    bool _isGrayScale = false;
    Platform::Color _color = Platform::Color::white();
};

} // namespace Game::Views::Gameplay
