#pragma once
// The unlock screen ("SkinUnlockView", a HUD document of its own): the next hat turning under a
// showcase camera, with a call to action and, later, a decline button. Document nodes, below
// "Screen" (its CanvasGroup; hidden at start): "Rays" (turning), "Showcase" (a RawImage showing
// the showcase camera's picture), "Cta" (a TextButton whose "_icon" is the video icon) and
// "Cancel" (a TextButton).
//
// Template fields beside "_layout": "_camera" (the object of the showcase's CameraOutput, which
// renders into a texture), "_container" (where the showcase model is placed), both paths in the
// template; optional _raysRotationSpeed (-30) and _skinRotationSpeed (60 degrees a second).

#include <string_view>

#include "framework/core/signal.h"
#include "game/hud/canvas/hud_document_view.h"
#include "platform/render/components/camera_output.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/raw_image.h"
#include "ui/components/text_button.h"

namespace Game::Views::Canvas {

class SkinUnlockView : public Platform::Cloneable<SkinUnlockView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "SkinUnlockView";

    SkinUnlockView() = default;
    SkinUnlockView(const SkinUnlockView& other);
    ~SkinUnlockView() override;

    Tavix::Signals::Signal<> CtaClicked;
    Tavix::Signals::Signal<> CancelClicked;

    /// Shown; call to action enabled, decline hidden, camera on, the model's turn reset.
    void Show();
    /// Hidden, camera off.
    void Hide();
    bool IsShown() const;
    void SetVideoIconEnabled(bool enabled);
    void ShowSecondButton();
    void DisableCtaButton();
    /// While a video is awaited: no button takes presses.
    void SetButtonsLocked(bool locked);

    /// Where the showcase model is placed; null before the view has woken.
    Platform::Transform* Container() const { return _container.get(); }
    Components::TextButton* CtaButton() const { return _cta; }
    Components::TextButton* CancelButton() const { return _cancel; }

    static void LoadFields(SkinUnlockView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    void SetCameraOn(bool on);

    Platform::ObjectRef<Platform::GameObject> _camera;
    Platform::ObjectRef<Platform::Transform> _container;
    float _raysRotationSpeed = -30.0f;
    float _skinRotationSpeed = 60.0f;
    float _skinAngle = 0.0f;

    Platform::Ui::CanvasGroup* _screen = nullptr;
    Platform::Ui::Node* _rays = nullptr;
    Platform::Ui::RawImage* _showcase = nullptr;
    Components::TextButton* _cta = nullptr;
    Components::TextButton* _cancel = nullptr;
    Tavix::Signals::Callback<> _ctaClicked;
    Tavix::Signals::Callback<> _cancelClicked;
};

} // namespace Game::Views::Canvas
