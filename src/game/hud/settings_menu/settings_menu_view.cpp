/*
 * Finds the menu's nodes in the document, passes button clicks on as signals and animates the
 * popup. LoadFields stores the node paths on the view, and BindParts later turns them into the raw
 * pointers in _parts. Until that has happened, and again once the document is gone, HasParts() is
 * false and the calls that show, hide or switch something do nothing. ShowPopup and HidePopup
 * share the handle _popupAnimation, so the later call takes over from the earlier one.
 */
#include "game/hud/settings_menu/settings_menu_view.h"

#include "framework/tweens/easing.h"
#include "framework/tweens/tweener.h"
#include "platform/math/vector2.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

namespace {

using Components::RequireNode;
using Components::RequireWidget;
namespace Easing = Tavix::Animation::Easing;
namespace Tweener = Tavix::Animation::Tweener;

} // namespace

// Takes over only the loaded settings. _parts, the click subscriptions, the signals and the
// animation handle start at their defaults, so the copy holds no pointer into the other view's
// document and has none of its listeners.
SettingsMenuView::SettingsMenuView(const SettingsMenuView& other)
    : Cloneable(other), _showTime(other._showTime), _paths(other._paths) {}

SettingsMenuView::~SettingsMenuView() {
    for (Tavix::Signals::Signal<>* signal : {&SettingsClicked, &CloseClicked, &VibroClicked, &SoundClicked, &GdprClicked})
        signal->Clear();
}

void SettingsMenuView::LoadFields(SettingsMenuView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
    fields.ReadOptional("_showTime", view._showTime);
    // Written as a negated comparison so that NaN is rejected too; a plain "less than 0" test
    // would let it through. Zero is accepted.
    if (!(view._showTime >= 0.0f)) fields.Fail("_showTime", "must be >= 0 (seconds)");
    Paths& paths = view._paths;
    fields.Read("_content", paths.content);
    fields.Read("_blackout", paths.blackout);
    fields.Read("_canvasGroup", paths.canvasGroup);
    fields.Read("_popup", paths.popup);
    fields.Read("_settingsButtonHidable", paths.settingsButtonHidable);
    fields.Read("_settingsButton", paths.settingsButton);
    fields.Read("_closeButton", paths.closeButton);
    fields.Read("_vibroButton", paths.vibroButton);
    fields.Read("_soundButton", paths.soundButton);
    fields.Read("_gdprButton", paths.gdprButton);
    fields.Read("_soundOnIcon", paths.soundOnIcon);
    fields.Read("_soundOffIcon", paths.soundOffIcon);
    fields.Read("_vibroOnIcon", paths.vibroOnIcon);
    fields.Read("_vibroOffIcon", paths.vibroOffIcon);
}

// Ties the type name used in templates to LoadFields, which fills the view's fields.
void SettingsMenuView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<SettingsMenuView>(TemplateTypeName, &SettingsMenuView::LoadFields);
}

// Looks up each path and returns a new set without changing the view, which lets CheckParts and
// BindParts share it. A new part needs a path in Paths, a read in LoadFields and a lookup here.
SettingsMenuView::Parts SettingsMenuView::FindParts(Platform::Ui::Node& root, std::string_view source) const {
    const auto button = [&](const std::string& path, const char* field) {
        return &RequireWidget<Platform::Ui::Button>(root, path, source, field, "Button");
    };
    const auto node = [&](const std::string& path, const char* field) { return &RequireNode(root, path, source, field); };
    Parts parts;
    parts.content = node(_paths.content, "_content");
    parts.blackout = &RequireWidget<Platform::Ui::Image>(root, _paths.blackout, source, "_blackout", "Image");
    parts.canvasGroup =
        &RequireWidget<Platform::Ui::CanvasGroup>(root, _paths.canvasGroup, source, "_canvasGroup", "CanvasGroup");
    parts.popup = node(_paths.popup, "_popup");
    parts.settingsButtonHidable = &RequireWidget<Components::HidableComponent>(
        root, _paths.settingsButtonHidable, source, "_settingsButtonHidable", "HidableComponent");
    parts.settingsButton = button(_paths.settingsButton, "_settingsButton");
    parts.closeButton = button(_paths.closeButton, "_closeButton");
    parts.vibroButton = button(_paths.vibroButton, "_vibroButton");
    parts.soundButton = button(_paths.soundButton, "_soundButton");
    parts.gdprButton = button(_paths.gdprButton, "_gdprButton");
    parts.soundOnIcon = node(_paths.soundOnIcon, "_soundOnIcon");
    parts.soundOffIcon = node(_paths.soundOffIcon, "_soundOffIcon");
    parts.vibroOnIcon = node(_paths.vibroOnIcon, "_vibroOnIcon");
    parts.vibroOffIcon = node(_paths.vibroOffIcon, "_vibroOffIcon");
    return parts;
}

// Runs the same lookups as BindParts and drops the result, so a document can be checked without
// binding the view to it.
void SettingsMenuView::CheckParts(Platform::Ui::Node& root, std::string_view source) const { FindParts(root, source); }

void SettingsMenuView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    _parts = FindParts(root, source);
    // Has to be read before an animation writes to the blackout. Closing leaves its alpha at 0,
    // and a value read after that would keep the blackout invisible on later openings.
    _blackoutAlpha = _parts.blackout->color().a;
    _parts.content->SetActive(false);
    Forward(*_parts.settingsButton, SettingsClicked, _settingsClick);
    Forward(*_parts.closeButton, CloseClicked, _closeClick);
    Forward(*_parts.vibroButton, VibroClicked, _vibroClick);
    Forward(*_parts.soundButton, SoundClicked, _soundClick);
    Forward(*_parts.gdprButton, GdprClicked, _gdprClick);
}

// The lambda holds a reference to a signal that is a member of this view, so the subscription must
// not outlive the view. OnDestroy resets it.
void SettingsMenuView::Forward(Platform::Ui::Button& button, Tavix::Signals::Signal<>& signal,
                               Components::UiSubscription& to) {
    to = Components::UiSubscription(button, button.onClick, [&signal] { signal.Invoke(); });
}

void SettingsMenuView::OnDestroy() {
    // The clicks are released before the base class takes its turn, so a button no longer reaches
    // the signals while the rest is torn down.
    for (Components::UiSubscription* click : {&_settingsClick, &_closeClick, &_vibroClick, &_soundClick, &_gdprClick})
        click->Reset();
    HudDocumentView::OnDestroy();
}

// A value set before the parts are bound is not remembered, so the caller has to set it again
// afterwards. Both icons are written each time, so one shows and the other hides whatever the
// document had.
void SettingsMenuView::SetSoundsDisabled(bool value) {
    if (!HasParts()) return;
    _parts.soundOffIcon->SetActive(value);
    _parts.soundOnIcon->SetActive(!value);
}

void SettingsMenuView::SetVibroDisabled(bool value) {
    if (!HasParts()) return;
    _parts.vibroOffIcon->SetActive(value);
    _parts.vibroOnIcon->SetActive(!value);
}

void SettingsMenuView::ShowButton() {
    if (HasParts()) _parts.settingsButtonHidable->Show();
}

void SettingsMenuView::HideButton() {
    if (HasParts()) _parts.settingsButtonHidable->Hide();
}

// Reads the content node itself instead of a separate flag. AnimatePopup switches that node off
// only after the closing tween, which is why closing still counts as shown.
bool SettingsMenuView::IsPopupShown() const { return HasParts() && _parts.content->activeSelf(); }

void SettingsMenuView::ShowPopup() {
    if (!HasParts()) return;
    // A closing animation left running would reach its end and hide the content that this call is
    // about to show. The new animation runs its curve from the start, whatever scale the popup had
    // reached.
    StopCoroutine(_popupAnimation);
    _parts.canvasGroup->SetInteractable(false);
    _parts.content->SetActive(true);
    _popupAnimation = StartCoroutine(AnimatePopup(true));
}

// The content stays active here, since the closing animation still has to be seen; AnimatePopup
// hides it at the end.
void SettingsMenuView::HidePopup() {
    if (!HasParts()) return;
    StopCoroutine(_popupAnimation);
    _parts.canvasGroup->SetInteractable(false);
    _popupAnimation = StartCoroutine(AnimatePopup(false));
}

// Changes the alpha and keeps the designed colour. It does not test HasParts(), so the caller
// must.
void SettingsMenuView::SetBlackoutAlpha(float alpha) {
    _parts.blackout->SetColor(_parts.blackout->color().WithAlpha(alpha));
}

Platform::Routine SettingsMenuView::AnimatePopup(bool opening) {
    co_await Tweener::Tween(_showTime, [this, opening](float ratio) {
        // The tween runs over many frames and the document may go away in between, so the parts
        // are tested at each step and once more after the tween.
        if (!HasParts()) return;
        const float scale = opening ? Easing::SlowBackOut(ratio) : 1.0f - Easing::SlowBackIn(ratio);
        _parts.popup->SetLocalScale(Platform::Vector2{scale, scale});
        // With a designed alpha of 0.8, a quarter of the way into opening gives 0.2, and a quarter
        // of the way into closing gives 0.6.
        SetBlackoutAlpha((opening ? ratio : 1.0f - ratio) * _blackoutAlpha);
    });
    if (!HasParts()) co_return;
    // Only a finished opening turns input on. After a close the group stays non-interactive until
    // the next opening ends.
    if (opening) _parts.canvasGroup->SetInteractable(true);
    else _parts.content->SetActive(false);
}

} // namespace Game::Views::Canvas
