/*
 * Drives the shop button and the sliding hat popup through nodes found by path in the view's
 * document. BindParts checks the document, keeps pointers to its parts, records where the button
 * and the popup rest, and forwards widget clicks to the view's own signals. ShowShop, HideShop and
 * HideButton run the slides as coroutines; popup and button each have a handle, stopped before its
 * next slide starts. Until BindParts has run, the part pointers are null, and the public calls do
 * nothing or return a default.
 */
#include "game/progression/skins/skin_shop_view.h"

#include <cmath>
#include <map>

#include "framework/tweens/easing.h"
#include "framework/tweens/tweener.h"
#include "platform/time/time.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

using Components::RequireNode;
using Components::RequireWidget;

namespace {

constexpr std::string_view ItemPrefix = "Item";

// Every node named Item<k> below `node`, by k.
void CollectItems(Platform::Ui::Node& node, std::map<int, Platform::Ui::Node*>& items) {
    // Walks depth first and does not look inside a node that matched. The digits are compared as a
    // number, so Item10 sorts after Item9; if two nodes share a number, emplace keeps the one met
    // first.
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        Platform::Ui::Node& child = node.GetChild(i);
        const std::string& name = child.name();
        if (name.size() > ItemPrefix.size() && name.starts_with(ItemPrefix) &&
            name.find_first_not_of("0123456789", ItemPrefix.size()) == std::string::npos)
            items.emplace(std::stoi(name.substr(ItemPrefix.size())), &child);
        else
            CollectItems(child, items);
    }
}

} // namespace

// Copies only the tuning values beside the base. Part pointers, item views, subscriptions and
// slide handles stay empty, because they belong to the source's document; the copy gets its own
// from BindParts. The signals start without the source's listeners.
SkinShopView::SkinShopView(const SkinShopView& other)
    : Cloneable(other),
      _blackoutAlpha(other._blackoutAlpha),
      _hideButtonTime(other._hideButtonTime),
      _hideButtonDistance(other._hideButtonDistance),
      _hidePopupTime(other._hidePopupTime),
      _hidePopupDistance(other._hidePopupDistance),
      _indicatorSpeed(other._indicatorSpeed),
      _indicatorAmplitude(other._indicatorAmplitude) {}

SkinShopView::~SkinShopView() {
    ShopClicked.Clear();
    EarnGemsClicked.Clear();
    CloseClicked.Clear();
    ItemClicked.Clear();
}

void SkinShopView::LoadFields(SkinShopView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
    fields.ReadOptional("_blackoutAlpha", view._blackoutAlpha);
    fields.ReadOptional("_hideButtonTime", view._hideButtonTime);
    fields.ReadOptional("_hideButtonDistance", view._hideButtonDistance);
    fields.ReadOptional("_hidePopupTime", view._hidePopupTime);
    fields.ReadOptional("_hidePopupDistance", view._hidePopupDistance);
    fields.ReadOptional("_indicatorSpeed", view._indicatorSpeed);
    fields.ReadOptional("_indicatorAmplitude", view._indicatorAmplitude);
    // The negated comparisons also reject NaN. The distances, the speed and the amplitude have no
    // limits here: a negative distance makes its slide go the opposite way.
    if (!(view._blackoutAlpha >= 0.0f && view._blackoutAlpha <= 1.0f)) fields.Fail("_blackoutAlpha", "must be within 0 ... 1");
    if (!(view._hideButtonTime >= 0.0f)) fields.Fail("_hideButtonTime", "must be >= 0 (seconds)");
    if (!(view._hidePopupTime >= 0.0f)) fields.Fail("_hidePopupTime", "must be >= 0 (seconds)");
}

void SkinShopView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<SkinShopView>(TemplateTypeName, &SkinShopView::LoadFields);
}

std::vector<Platform::Ui::Node*> SkinShopView::FindItems(Platform::Ui::Node& root, std::string_view source) {
    Platform::Ui::Node& pages = RequireNode(root, "Shop/Popup/Pages", source, "Shop/Popup/Pages");
    std::map<int, Platform::Ui::Node*> found;
    CollectItems(pages, found);
    std::vector<Platform::Ui::Node*> items;
    for (auto [index, node] : found) {
        // The map is sorted, so each index must equal the number of items collected so far. With
        // Item0 and Item2, index 2 meets a size of 1 and Item1 is reported missing. This lets a
        // position in the result serve as the hat's index.
        if (index != static_cast<int>(items.size()))
            Platform::Ui::LayoutFields::Fail(source, "Shop/Popup/Pages",
                                             "the hats must be Item0, Item1, ... without a gap; Item" +
                                                 std::to_string(items.size()) + " is missing");
        items.push_back(node);
    }
    if (items.empty()) Platform::Ui::LayoutFields::Fail(source, "Shop/Popup/Pages", "no hat (Item0, Item1, ...) below it");
    return items;
}

// Looks up the same paths and widget types that BindParts fetches, but stores nothing. A part
// added to one of the two methods has to be added to the other.
void SkinShopView::CheckParts(Platform::Ui::Node& root, std::string_view source) const {
    RequireWidget<Platform::Ui::Button>(root, "Button", source, "Button", "Button");
    RequireNode(root, "Button/Indicator", source, "Button/Indicator");
    RequireWidget<Platform::Ui::CanvasGroup>(root, "Shop", source, "Shop", "CanvasGroup");
    RequireWidget<Platform::Ui::Image>(root, "Shop/Blackout", source, "Shop/Blackout", "Image");
    RequireNode(root, "Shop/Popup", source, "Shop/Popup");
    RequireWidget<Platform::Ui::PagedScrollView>(root, "Shop/Popup/Pages", source, "Shop/Popup/Pages", "PagedScrollView");
    RequireWidget<Components::RewardsButton>(root, "Shop/Popup/EarnGems", source, "Shop/Popup/EarnGems", "RewardsButton");
    RequireWidget<Platform::Ui::Button>(root, "Shop/Popup/Close", source, "Shop/Popup/Close", "Button");
    for (Platform::Ui::Node* item : FindItems(root, source)) SkinShopItemView::Check(*item, source);
}

void SkinShopView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    // Must run first: the lookups below dereference their results without null checks and rely on
    // every part having been demanded here.
    CheckParts(root, source);
    _button = root.Find("Button");
    _shopButton = _button->GetWidget<Platform::Ui::Button>();
    _indicator = root.Find("Button/Indicator");
    _shop = root.Find("Shop")->GetWidget<Platform::Ui::CanvasGroup>();
    _blackout = root.Find("Shop/Blackout")->GetWidget<Platform::Ui::Image>();
    _popup = root.Find("Shop/Popup");
    _pages = root.Find("Shop/Popup/Pages")->GetWidget<Platform::Ui::PagedScrollView>();
    _earnGems = root.Find("Shop/Popup/EarnGems")->GetWidget<Components::RewardsButton>();
    _closeButton = root.Find("Shop/Popup/Close")->GetWidget<Platform::Ui::Button>();
    // The resting places are taken before any slide moves the nodes; every later slide is computed
    // from them, so interrupted slides do not add up to a drift.
    _buttonPosition = _button->anchoredPosition();
    _popupPosition = _popup->anchoredPosition();
    for (Platform::Ui::Node* node : FindItems(root, source)) {
        auto& item = _items.emplace_back(std::make_unique<SkinShopItemView>(*node, source));
        // The index is captured by value, so a press on Item2 invokes ItemClicked with 2, the same
        // position the hat has in Items().
        const auto index = static_cast<std::int32_t>(_items.size() - 1);
        _itemClicks.push_back(item->Clicked.AddListener([this, index] { ItemClicked.Invoke(index); }));
    }
    _shopClick = Components::UiSubscription(*_shopButton, _shopButton->onClick, [this] { ShopClicked.Invoke(); });
    _closeClick = Components::UiSubscription(*_closeButton, _closeButton->onClick, [this] { CloseClicked.Invoke(); });
    _earnClick = _earnGems->Clicked.AddListener([this] { EarnGemsClicked.Invoke(); });
    // Both parts start hidden, whatever the document says, and wait for ShowShop and ShowButton.
    _shop->node().SetActive(false);
    _button->SetActive(false);
}

void SkinShopView::OnDestroy() {
    // The subscriptions and item views refer to widgets of the document, so they are released
    // before the base class does its own teardown.
    _shopClick.Reset();
    _closeClick.Reset();
    _items.clear();
    HudDocumentView::OnDestroy();
}

Platform::Vector2 SkinShopView::GemsAnchor() const {
    return _earnGems ? _earnGems->node().screenPosition() : Platform::Vector2::zero();
}

// Stays true while the popup slides out, since SlidePopup deactivates the node only at its end.
bool SkinShopView::IsShopShown() const { return _shop && _shop->node().activeSelf(); }

void SkinShopView::ShowShop() {
    if (!_shop) return;
    // A hide still under way has to be stopped, or its last step would deactivate the shop just
    // shown. Presses are enabled again because HideShop turns them off.
    StopCoroutine(_popupSlide);
    _shop->node().SetActive(true);
    _shop->SetInteractable(true);
    _popupSlide = StartCoroutine(SlidePopup(true));
}

void SkinShopView::HideShop(bool immediate) {
    if (!_shop) return;
    StopCoroutine(_popupSlide);
    // A shop that is not visible, for instance under an inactive parent, is switched off directly,
    // with no slide. The popup's position needs no reset, since the next ShowShop slides it in
    // from the lowered place.
    if (immediate || !_shop->node().activeInHierarchy()) {
        _shop->node().SetActive(false);
        return;
    }
    _shop->SetInteractable(false);
    _popupSlide = StartCoroutine(SlidePopup(false));
}

Platform::Routine SkinShopView::SlidePopup(bool in) {
    const Platform::Vector2 shown = _popupPosition;
    const Platform::Vector2 lowered = shown - Platform::Vector2{0.0f, _hidePopupDistance};
    co_await Tavix::Animation::Tweener::Tween(_hidePopupTime, Tavix::Animation::Easing::QuartOut, [=, this](float p) {
        // Share 0 is fully lowered with a clear blackout, share 1 is in place at _blackoutAlpha;
        // hiding runs the same path backwards. With the default values, share 0.25 puts the popup
        // 1200 below its place and the blackout at alpha 0.1875.
        const float share = in ? p : 1.0f - p;
        Platform::Color color = _blackout->color();
        color.a = _blackoutAlpha * share;
        _blackout->SetColor(color);
        _popup->SetAnchoredPosition(lowered + (shown - lowered) * share);
    });
    if (!in) _shop->node().SetActive(false);
}

// Unlike the shop, a button that is sliding out already counts as hidden, although its node is
// still active.
bool SkinShopView::IsButtonShown() const { return _button && _button->activeSelf() && _buttonSlide.HasEnded(); }

void SkinShopView::ShowButton() {
    if (!_button) return;
    StopCoroutine(_buttonSlide);
    // SlideButtonOut leaves the button moved aside, so its resting place is restored before it is
    // shown.
    _button->SetAnchoredPosition(_buttonPosition);
    _button->SetActive(true);
}

void SkinShopView::HideButton(bool immediate) {
    if (!_button) return;
    StopCoroutine(_buttonSlide);
    if (immediate || !_button->activeInHierarchy()) {
        _button->SetActive(false);
        return;
    }
    _buttonSlide = StartCoroutine(SlideButtonOut());
}

Platform::Routine SkinShopView::SlideButtonOut() {
    const Platform::Vector2 from = _buttonPosition;
    // Only x changes, so the button leaves sideways, by 320 to the left with the default distance.
    const Platform::Vector2 to = from - Platform::Vector2{_hideButtonDistance, 0.0f};
    co_await Tavix::Animation::Tweener::Tween(_hideButtonTime, Tavix::Animation::Easing::QuartOut,
                                              [=, this](float p) { _button->SetAnchoredPosition(from + (to - from) * p); });
    _button->SetActive(false);
}

void SkinShopView::SetIndicatorEnabled(bool enabled) {
    if (_indicator) _indicator->SetActive(enabled);
}

void SkinShopView::ScrollToPage(int page) {
    if (_pages) _pages->ScrollToPage(page, true);
}

void SkinShopView::SetEarnGemsValue(const std::string& text) {
    if (_earnGems) _earnGems->SetRewards(text);
}

void SkinShopView::SetEarnGemsEnabled(bool enabled) {
    if (_earnGems) _earnGems->SetEnabled(enabled);
}

void SkinShopView::SetPopupLocked(bool locked) {
    // ShowShop and HideShop write the same flag and the last call wins, so showing the shop also
    // lifts a lock.
    if (_shop) _shop->SetInteractable(!locked);
}

void SkinShopView::Update() {
    if (!_indicator || !_indicator->activeInHierarchy()) return;
    // The angle comes from the clock alone, so no phase is stored and a hidden indicator costs
    // nothing. At the default speed of 6 a full swing takes 2π / 6, about 1.05 seconds, between
    // -12 and 12 degrees.
    _indicator->SetLocalRotation(std::sin(static_cast<float>(Platform::Time::time()) * _indicatorSpeed) * _indicatorAmplitude);
}

} // namespace Game::Views::Canvas
