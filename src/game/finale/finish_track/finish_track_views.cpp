/*
 * Gives the track's segments and end wall their label, visibility and position along the road, and
 * registers both with the component registry. The two views share the helpers at the top, which
 * work on the base component or the text renderer, so a change there affects both. A view whose
 * label reference is unset still works: setting the multiplier skips the text, and reading the
 * label returns a shared constant.
 */
#include "game/finale/finish_track/finish_track_views.h"

#include "game/finale/finish_track/finish_segment_view.h"
#include "game/finale/finish_track/finish_wall_view.h"

#include <string>

#include "framework/values/number_format.h"
#include "platform/render/shader_property.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Game::Views::Gameplay {

namespace {

// LabelOf returns a reference, so its fallback needs storage that outlives the call; a local
// string would dangle.
const std::string NoLabel;

// The label's text: "X{0:0.0}" is at most a handful of characters, so it stays in the string's
// own buffer and relabelling allocates nothing.
void ShowMultiplier(Platform::TextRenderer* label, float value) {
    if (label) label->SetText(Tavix::Basics::MultiplierLabel(value));
}

const std::string& LabelOf(const Platform::TextRenderer* label) { return label ? label->text() : NoLabel; }

float LocalZOf(const Platform::Component& view) { return view.transform().localPosition().z; }

void SetLocalZOf(Platform::Component& view, float z) {
    // The whole position is read and written back so that x and y keep their values while z
    // changes.
    Platform::Vector3 position = view.transform().localPosition();
    position.z = z;
    view.transform().SetLocalPosition(position);
}

} // namespace

void FinishSegmentView::SetColor(Platform::Color color, bool isGrayScale) {
    // Colour and flag are stored before the renderer is looked up, so the view remembers them even
    // when it has no renderer to paint.
    _color = color;
    _isGrayScale = isGrayScale;
    if (Platform::MeshRenderer* renderer = _renderer.get())
        renderer->propertyBlock().SetColor(Platform::ShaderProperty::Color, color);
}

void FinishSegmentView::SetMultiplier(float value) {
    _multiplier = value;
    ShowMultiplier(_multiplierText.get(), value);
}

const std::string& FinishSegmentView::Label() const { return LabelOf(_multiplierText.get()); }

void FinishSegmentView::SetVisible(bool visible) { gameObject().SetActive(visible); }

bool FinishSegmentView::IsVisible() const { return gameObject().activeSelf(); }

float FinishSegmentView::LocalZ() const { return LocalZOf(*this); }

void FinishSegmentView::SetLocalZ(float z) { SetLocalZOf(*this, z); }

// Static, with the view passed in, so the registry can take it as a plain function pointer. The
// strings must match the field names in the template.
void FinishSegmentView::LoadFields(FinishSegmentView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_multiplierText", view._multiplierText);
    fields.ReadReference("_renderer", view._renderer);
}

void FinishWallView::SetMultiplier(float value) { ShowMultiplier(_multiplierText.get(), value); }

const std::string& FinishWallView::Label() const { return LabelOf(_multiplierText.get()); }

void FinishWallView::SetVisible(bool visible) { gameObject().SetActive(visible); }

bool FinishWallView::IsVisible() const { return gameObject().activeSelf(); }

float FinishWallView::LocalZ() const { return LocalZOf(*this); }

void FinishWallView::SetLocalZ(float z) { SetLocalZOf(*this, z); }

void FinishWallView::LoadFields(FinishWallView& view, Platform::FieldReader& fields) {
    fields.ReadReference("_multiplierText", view._multiplierText);
}

void RegisterFinishTrackViews(Platform::ComponentRegistry& registry) {
    // The quoted name is the one templates use for the component, so renaming it means changing
    // the templates too.
    registry.Register<FinishSegmentView>("FinishSegmentView", &FinishSegmentView::LoadFields);
    registry.Register<FinishWallView>("FinishWallView", &FinishWallView::LoadFields);
}

} // namespace Game::Views::Gameplay
