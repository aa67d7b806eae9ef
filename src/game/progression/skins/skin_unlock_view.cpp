/*
 * Runs the skin unlock screen: finds its nodes in the document, passes the two buttons' presses on
 * as the view's own signals, and turns the rays and the showcase model every frame. BindParts has
 * to run first, because it fills the node pointers that the other methods test or use. Show and
 * Hide switch the screen node and the showcase camera together, and Update takes the screen node's
 * active state as its sign to work.
 */
#include "game/progression/skins/skin_unlock_view.h"

#include "platform/math/quaternion.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

using Components::RequireWidget;
using Components::TextButton;

// Copies just the template fields. Node pointers, the turn angle, signals and listeners start at
// their defaults, so a copy needs its own BindParts before it can show.
SkinUnlockView::SkinUnlockView(const SkinUnlockView& other)
    : Cloneable(other),
      _camera(other._camera),
      _container(other._container),
      _raysRotationSpeed(other._raysRotationSpeed),
      _skinRotationSpeed(other._skinRotationSpeed) {}

SkinUnlockView::~SkinUnlockView() {
    CtaClicked.Clear();
    CancelClicked.Clear();
}

void SkinUnlockView::LoadFields(SkinUnlockView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
    fields.ReadReference("_camera", view._camera);
    fields.ReadReference("_container", view._container);
    fields.ReadOptional("_raysRotationSpeed", view._raysRotationSpeed);
    fields.ReadOptional("_skinRotationSpeed", view._skinRotationSpeed);
}

void SkinUnlockView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<SkinUnlockView>(TemplateTypeName, &SkinUnlockView::LoadFields);
}

// Keeps nothing. Each path that BindParts looks up must be required here, since BindParts
// dereferences the results of Find without a test.
void SkinUnlockView::CheckParts(Platform::Ui::Node& root, std::string_view source) const {
    RequireWidget<Platform::Ui::CanvasGroup>(root, "Screen", source, "Screen", "CanvasGroup");
    Components::RequireNode(root, "Screen/Rays", source, "Screen/Rays");
    RequireWidget<Platform::Ui::RawImage>(root, "Screen/Showcase", source, "Screen/Showcase", "RawImage");
    RequireWidget<TextButton>(root, "Screen/Cta", source, "Screen/Cta", "TextButton");
    RequireWidget<TextButton>(root, "Screen/Cancel", source, "Screen/Cancel", "TextButton");
}

void SkinUnlockView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    CheckParts(root, source);
    _screen = root.Find("Screen")->GetWidget<Platform::Ui::CanvasGroup>();
    _rays = root.Find("Screen/Rays");
    _showcase = root.Find("Screen/Showcase")->GetWidget<Platform::Ui::RawImage>();
    _cta = root.Find("Screen/Cta")->GetWidget<TextButton>();
    _cancel = root.Find("Screen/Cancel")->GetWidget<TextButton>();
    // Outside listeners attach to the view's signals and not to the buttons, so they need not wait
    // for the document to be bound.
    _ctaClicked = _cta->Clicked.AddListener([this] { CtaClicked.Invoke(); });
    _cancelClicked = _cancel->Clicked.AddListener([this] { CancelClicked.Invoke(); });
    _screen->node().SetActive(false);
    SetCameraOn(false);
}

void SkinUnlockView::SetCameraOn(bool on) {
    if (Platform::GameObject* camera = _camera.get()) camera->SetActive(on);
}

bool SkinUnlockView::IsShown() const { return _screen && _screen->node().activeSelf(); }

void SkinUnlockView::Show() {
    if (!_screen) return;
    _screen->node().SetActive(true);
    _screen->SetAlpha(1.0f);
    // Undoes a SetButtonsLocked(true) or a DisableCtaButton left over from an earlier visit.
    _screen->SetInteractable(true);
    _cta->SetActive(true);
    _cta->Show();
    _cta->SetEnabled(true);
    _cancel->Hide(true);
    SetCameraOn(true);
    // The angle is reset along with the rotation: Update sets the rotation from _skinAngle alone,
    // so an old angle would bring the old turn back in the next frame.
    _skinAngle = 0.0f;
    if (Platform::Transform* container = _container.get()) container->SetLocalRotation(Platform::Quaternion::identity());
}

void SkinUnlockView::Hide() {
    if (!_screen) return;
    _screen->node().SetActive(false);
    SetCameraOn(false);
}

void SkinUnlockView::SetVideoIconEnabled(bool enabled) {
    if (_cta) _cta->SetIconVisibility(enabled);
}

void SkinUnlockView::ShowSecondButton() {
    if (!_cancel) return;
    _cancel->SetActive(true);
    _cancel->Show();
}

void SkinUnlockView::DisableCtaButton() {
    if (_cta) _cta->SetEnabled(false);
}

void SkinUnlockView::SetButtonsLocked(bool locked) {
    if (_screen) _screen->SetInteractable(!locked);
}

void SkinUnlockView::Update() {
    if (!IsShown()) return;
    // Unscaled time keeps the screen turning while the game's time scale is zero. At the default
    // speeds, 0.1 s turns the rays by -3 degrees and the model by 6.
    const float dt = Platform::Time::unscaledDeltaTime();
    _rays->SetLocalRotation(_rays->localRotation() + dt * _raysRotationSpeed);
    _skinAngle += dt * _skinRotationSpeed;
    if (Platform::Transform* container = _container.get())
        container->SetLocalRotation(Platform::Quaternion::Euler(0.0f, _skinAngle, 0.0f));
    // Fetched every frame, so the picture follows a target texture that is set or replaced after
    // Show.
    if (Platform::GameObject* camera = _camera.get())
        if (auto* output = camera->GetComponent<Platform::CameraOutput>()) _showcase->SetTexture(output->targetTexture());
}

} // namespace Game::Views::Canvas
