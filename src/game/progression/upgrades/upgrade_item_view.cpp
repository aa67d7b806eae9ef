/*
 * Drives one upgrade button: the constructor finds the parts below the item node, and the setters
 * then switch them and keep each state for the getters. The price display depends on two setters:
 * SetAvailableForAds chooses between the free badge and the price badge, and SetAvailable picks
 * the look inside the price badge. A click is passed on as Clicked whatever those states are, so
 * the listener decides what it means.
 */
#include "game/progression/upgrades/upgrade_item_view.h"

#include <cmath>

#include "framework/tweens/easing.h"
#include "framework/tweens/tweener.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

namespace {

constexpr float PressTime = 0.25f;
constexpr float PressPunch = 0.12f;
constexpr float FxTime = 0.45f;
constexpr float FxGrowth = 0.5f;

std::string PartPath(const Platform::Ui::Node& item, std::string_view part) {
    return item.name() + "/" + std::string(part);
}

// The part is looked up relative to the item, while the path handed on for messages starts with
// the item's name: "Free" under an item named "Kick" becomes "Kick/Free".
Platform::Ui::Node& Part(Platform::Ui::Node& item, std::string_view part, std::string_view source) {
    return Components::RequireNode(item, std::string(part), source, PartPath(item, part));
}

template <class T>
T& PartWidget(Platform::Ui::Node& item, std::string_view part, std::string_view source, const char* type) {
    return Components::RequireWidget<T>(item, std::string(part), source, PartPath(item, part), type);
}

} // namespace

// A missing part throws in the initializer list, before the click subscription is made, so no
// callback to a half-built object stays behind.
UpgradeItemView::UpgradeItemView(Platform::Ui::Node& item, std::string_view source)
    : _item(&item),
      _button(&PartWidget<Platform::Ui::Button>(item, "", source, "Button")),
      _value(&PartWidget<Platform::Ui::Text>(item, "Value", source, "Text")),
      _price(&PartWidget<Platform::Ui::Text>(item, "PriceBadge/Active/Price", source, "Text")),
      _priceDimmed(&PartWidget<Platform::Ui::Text>(item, "PriceBadge/Dimmed/Price", source, "Text")),
      _priceBadge(&Part(item, "PriceBadge", source)),
      _priceBadgeActive(&Part(item, "PriceBadge/Active", source)),
      _priceBadgeDimmed(&Part(item, "PriceBadge/Dimmed", source)),
      _freeBadge(&Part(item, "Free", source)),
      _hand(&Part(item, "Hand", source)),
      _tooltip(&Part(item, "Tooltip", source)),
      _glow(&Part(item, "Glow", source)) {
    _click = Components::UiSubscription(*_button, _button->onClick, [this] { Clicked.Invoke(); });
    _tooltip->SetActive(false);
    _hand->SetActive(false);
    _glow->SetActive(false);
    _freeBadge->SetActive(false);
}

UpgradeItemView::~UpgradeItemView() {
    // The click callback captures this, so it has to go before the object does; the button belongs
    // to the document.
    _click.Reset();
    Clicked.Clear();
}

void UpgradeItemView::Check(Platform::Ui::Node& item, std::string_view source) {
    PartWidget<Platform::Ui::Button>(item, "", source, "Button");
    PartWidget<Platform::Ui::Text>(item, "Value", source, "Text");
    PartWidget<Platform::Ui::Text>(item, "PriceBadge/Active/Price", source, "Text");
    PartWidget<Platform::Ui::Text>(item, "PriceBadge/Dimmed/Price", source, "Text");
    // PriceBadge, Active and Dimmed are not listed because the two price paths above already run
    // through them.
    for (std::string_view part : {"Free", "Hand", "Tooltip", "Glow"}) Part(item, part, source);
}

void UpgradeItemView::SetData(const std::string& value, const std::string& price) {
    _value->SetText(value);
    _price->SetText(price);
    // Both looks hold the same price, so SetAvailable can swap them without setting text.
    _priceDimmed->SetText(price);
}

void UpgradeItemView::SetAvailable(bool available) {
    _isAvailable = available;
    _priceBadgeActive->SetActive(available);
    _priceBadgeDimmed->SetActive(!available);
}

void UpgradeItemView::SetAvailableForAds(bool available) {
    _isAvailableForAds = available;
    _freeBadge->SetActive(available);
    _priceBadge->SetActive(!available);
}

void UpgradeItemView::SetTooltipEnabled(bool enabled) {
    _isTooltipEnabled = enabled;
    _tooltip->SetActive(enabled);
}

void UpgradeItemView::SetHandEnabled(bool enabled) {
    _isHandEnabled = enabled;
    _hand->SetActive(enabled);
}

void UpgradeItemView::AnimateTooltip(float time) {
    // With the defaults the scale swings between 0.985 and 1.015, one cycle taking about 0.79 s (2
    // pi / 8). It depends on the given time alone, so nothing accumulates.
    const float scale = 1.0f + std::sin(time * tooltipScaleSpeed) * tooltipScaleDelta;
    _tooltip->SetLocalScale({scale, scale});
}

void UpgradeItemView::SetHandPosition(Platform::Vector2 position) { _hand->SetAnchoredPosition(position); }

Platform::Routine UpgradeItemView::PressAnimation() {
    // The routine captures the node and not this view, so the node is what must outlive it.
    Platform::Ui::Node* item = _item;
    return Tavix::Animation::Tweener::TweenUnscaled(PressTime, [item](float p) {
        // Half a sine wave: scale 1 at p = 0, 1.12 at p = 0.5 and 1 again at p = 1, so the item
        // ends at normal size.
        const float scale = 1.0f + PressPunch * std::sin(p * 3.14159265f);
        item->SetLocalScale({scale, scale});
    });
}

Platform::Routine UpgradeItemView::ShowFX() {
    Platform::Ui::Node* glow = _glow;
    // Switched on at the call itself; the step that reaches p = 1 switches it off, once its alpha
    // has come down to 0.
    glow->SetActive(true);
    return Tavix::Animation::Tweener::TweenUnscaled(FxTime, [glow](float p) {
        // The scale grows from 1 to 1.5, fastest at the start, while the alpha falls evenly and is
        // 0.5 at p = 0.5.
        const float scale = 1.0f + FxGrowth * Tavix::Animation::Easing::QuartOut(p);
        glow->SetLocalScale({scale, scale});
        if (auto* graphic = glow->graphic()) {
            Platform::Color color = graphic->color();
            color.a = 1.0f - p;
            graphic->SetColor(color);
        }
        if (p >= 1.0f) glow->SetActive(false);
    });
}

} // namespace Game::Views::Canvas
