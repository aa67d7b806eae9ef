/*
 * Binds a HUD document's panel to its two upgrade items and moves it between shown and hidden.
 * CheckParts and BindParts walk the same node paths, and the item views made in BindParts pass
 * their clicks on through the view's own signals. Show, Hide, IsShown and the Slide coroutine
 * share the panel's active flag and the _slide handle, which together tell shown, sliding and
 * hidden apart. Update moves the hands and tooltips each frame while the panel is active.
 */
#include "game/progression/upgrades/upgrade_view.h"

#include <cmath>

#include "framework/tweens/easing.h"
#include "framework/tweens/tweener.h"
#include "platform/time/time.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

namespace {

constexpr const char* PanelPath = "Panel";
constexpr const char* LayoutPath = "Panel/Layout";
constexpr const char* KickPath = "Panel/Layout/Kick";
constexpr const char* MultiplierPath = "Panel/Layout/Multiplier";

} // namespace

// Only the tuning values are copied. Node pointers, item views and the slide handle keep their
// defaults, so a copy stays unbound until its own BindParts and never points into the source's
// document.
UpgradeView::UpgradeView(const UpgradeView& other)
    : Cloneable(other),
      _handSpeed(other._handSpeed),
      _handAmplitude(other._handAmplitude),
      _hideTime(other._hideTime),
      _hideDistance(other._hideDistance) {}

UpgradeView::~UpgradeView() {
    KickItemClicked.Clear();
    MultiplierItemClicked.Clear();
}

void UpgradeView::LoadFields(UpgradeView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
    fields.ReadOptional("_handSpeed", view._handSpeed);
    fields.ReadOptional("_handAmplitude", view._handAmplitude);
    fields.ReadOptional("_hideTime", view._hideTime);
    fields.ReadOptional("_hideDistance", view._hideDistance);
    // Written as a negated >= so that NaN, which fails every comparison, is rejected along with
    // negative times.
    if (!(view._hideTime >= 0.0f)) fields.Fail("_hideTime", "must be >= 0 (seconds)");
}

void UpgradeView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<UpgradeView>(TemplateTypeName, &UpgradeView::LoadFields);
}

void UpgradeView::CheckParts(Platform::Ui::Node& root, std::string_view source) const {
    Components::RequireWidget<Platform::Ui::CanvasGroup>(root, PanelPath, source, PanelPath, "CanvasGroup");
    Components::RequireNode(root, LayoutPath, source, LayoutPath);
    UpgradeItemView::Check(Components::RequireNode(root, KickPath, source, KickPath), source);
    UpgradeItemView::Check(Components::RequireNode(root, MultiplierPath, source, MultiplierPath), source);
}

void UpgradeView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    _canvasGroup = &Components::RequireWidget<Platform::Ui::CanvasGroup>(root, PanelPath, source, PanelPath, "CanvasGroup");
    _panel = &_canvasGroup->node();
    _layout = &Components::RequireNode(root, LayoutPath, source, LayoutPath);
    // The rest position is read once, before any slide moves the layout; Show and Slide both count
    // from it, so repeated hiding cannot drift.
    _initLayoutPosition = _layout->anchoredPosition();
    _kick = std::make_unique<UpgradeItemView>(Components::RequireNode(root, KickPath, source, KickPath), source);
    _multiplier = std::make_unique<UpgradeItemView>(Components::RequireNode(root, MultiplierPath, source, MultiplierPath), source);
    _kickClicked = _kick->Clicked.AddListener([this] { KickItemClicked.Invoke(); });
    _multiplierClicked = _multiplier->Clicked.AddListener([this] { MultiplierItemClicked.Invoke(); });
    _panel->SetActive(false);
}

void UpgradeView::OnDestroy() {
    // The slide's callback uses _layout through this view, so it is stopped before the parts are
    // torn down.
    StopCoroutine(_slide);
    _kick.reset();
    _multiplier.reset();
    HudDocumentView::OnDestroy();
}

void UpgradeView::SetPunchData(const std::string& value, const std::string& price) {
    if (_kick) _kick->SetData(value, price);
}

void UpgradeView::SetMultiplierData(const std::string& value, const std::string& price) {
    if (_multiplier) _multiplier->SetData(value, price);
}

// During a slide the panel is still active, so the handle must have ended too before the view
// counts as shown.
bool UpgradeView::IsShown() const { return _panel && _panel->activeSelf() && _slide.HasEnded(); }

void UpgradeView::Show() {
    if (!_panel) return;
    // A call during a slide gets past this test, and the code below cancels the slide and puts the
    // panel back in place.
    if (_panel->activeSelf() && _slide.HasEnded()) return;
    StopCoroutine(_slide);
    _layout->SetAnchoredPosition(_initLayoutPosition);
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetAlpha(1.0f);
    _panel->SetActive(true);
}

void UpgradeView::Hide(bool immediate) {
    if (!_panel) return;
    StopCoroutine(_slide);
    // With the panel or a parent inactive there is nothing to see sliding, so it is hidden at
    // once.
    if (immediate || !_panel->activeInHierarchy()) {
        _panel->SetActive(false);
        return;
    }
    // Takes input away before the slide starts, so the buttons cannot be pressed on their way out;
    // Show gives it back.
    _canvasGroup->SetInteractable(false);
    _slide = StartCoroutine(Slide());
}

Platform::Routine UpgradeView::Slide() {
    const Platform::Vector2 from = _initLayoutPosition;
    const Platform::Vector2 to = from + Platform::Vector2{_hideDistance, 0.0f};
    // With the default distance of -1200, an eased p of 0.5 puts the layout 600 units to the left
    // of its rest position.
    co_await Tavix::Animation::Tweener::Tween(_hideTime, Tavix::Animation::Easing::QuartOut,
                                              [this, from, to](float p) { _layout->SetAnchoredPosition(from + (to - from) * p); });
    _panel->SetActive(false);
}

void UpgradeView::Play(Platform::Routine routine) { StartCoroutine(std::move(routine)); }

void UpgradeView::Update() {
    // _kick is set only after _panel in BindParts, so testing it also covers the pointer used
    // next.
    if (!_kick || !_panel->activeInHierarchy()) return;
    const float time = static_cast<float>(Platform::Time::time());
    const float a = std::sin(time * _handSpeed) * _handAmplitude;
    if (_kick->IsHandEnabled()) _kick->SetHandPosition({a, -a});
    // Runs opposite to the kick hand: with an amplitude of 20, a = 20 gives the kick (20, -20) and
    // this one (0, 0), while a = -20 gives (-20, 20) and (40, -40).
    if (_multiplier->IsHandEnabled()) _multiplier->SetHandPosition({_handAmplitude - a, -(_handAmplitude - a)});
    if (_kick->IsTooltipEnabled()) _kick->AnimateTooltip(time);
    if (_multiplier->IsTooltipEnabled()) _multiplier->AnimateTooltip(time);
}

} // namespace Game::Views::Canvas
