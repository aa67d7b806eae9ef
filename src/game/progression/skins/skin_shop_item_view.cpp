/*
 * Shows one hat of the grid by switching ready-made nodes on and off according to two stored
 * values, the state and the availability. The constructor looks up the nodes and applies the
 * starting look. Both values decide whether the button takes presses, so SetState and SetAvailable
 * may come in either order and end in the same look. Presses leave through Clicked.
 */
#include "game/progression/skins/skin_shop_item_view.h"

#include "framework/tweens/tweener.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

using DataTypes::SkinShopItemState;

namespace {

constexpr float FxTime = 0.4f;

// Builds the path handed to the lookups: part "Icon" of node "Item3" gives "Item3/Icon", and an
// empty part stands for the item node itself.
std::string PartPath(const Platform::Ui::Node& item, std::string_view part) {
    return part.empty() ? item.name() : item.name() + "/" + std::string(part);
}

Platform::Ui::Node& Part(Platform::Ui::Node& item, std::string_view part, std::string_view source) {
    return Components::RequireNode(item, std::string(part), source, PartPath(item, part));
}

template <class T>
T& PartWidget(Platform::Ui::Node& item, std::string_view part, std::string_view source, const char* type) {
    return Components::RequireWidget<T>(item, std::string(part), source, PartPath(item, part), type);
}

} // namespace

SkinShopItemView::SkinShopItemView(Platform::Ui::Node& item, std::string_view source)
    : _button(&PartWidget<Platform::Ui::Button>(item, "", source, "Button")),
      _icon(&PartWidget<Platform::Ui::Image>(item, "Icon", source, "Image")),
      _active(&Part(item, "Active", source)),
      _locked(&Part(item, "Locked", source)),
      _priceBadge(&Part(item, "Active/PriceBadge", source)),
      _priceActive(&Part(item, "Active/PriceBadge/Active", source)),
      _priceDimmed(&Part(item, "Active/PriceBadge/Dimmed", source)),
      _price(&PartWidget<Platform::Ui::Text>(item, "Active/PriceBadge/Active/Price", source, "Text")),
      _priceDimmedText(&PartWidget<Platform::Ui::Text>(item, "Active/PriceBadge/Dimmed/Price", source, "Text")),
      _equipped(&Part(item, "Active/Equipped", source)),
      _bought(&Part(item, "Active/Bought", source)),
      _fx(&Part(item, "Fx", source)) {
    _click = Components::UiSubscription(*_button, _button->onClick, [this] { Clicked.Invoke(); });
    _fx->SetActive(false);
    // Called directly because SetState would return early: _state already starts as Locked, and
    // the nodes would keep whatever look the document gave them.
    ApplyState();
    SetAvailable(false);
}

SkinShopItemView::~SkinShopItemView() {
    // Released first, so that no press can reach the handler, which captures this, while the view
    // is going away.
    _click.Reset();
    Clicked.Clear();
}

// Runs the constructor's lookups on a temporary view, so the check cannot drift from what a real
// view needs. It also leaves the nodes in the Locked look.
void SkinShopItemView::Check(Platform::Ui::Node& item, std::string_view source) {
    SkinShopItemView view(item, source);
}

void SkinShopItemView::SetState(SkinShopItemState state) {
    if (state == _state) return;
    _state = state;
    ApplyState();
}

void SkinShopItemView::ApplyState() {
    _locked->SetActive(_state == SkinShopItemState::Locked);
    _active->SetActive(_state != SkinShopItemState::Locked);
    _priceBadge->SetActive(_state == SkinShopItemState::Unlocked);
    _equipped->SetActive(_state == SkinShopItemState::Equipped);
    _bought->SetActive(_state == SkinShopItemState::Bought);
    _icon->node().SetActive(_state != SkinShopItemState::Locked);
    // Whether the button takes presses depends on the state too, so the stored availability is
    // applied again after each state change.
    SetAvailable(_available);
}

void SkinShopItemView::SetAvailable(bool available) {
    _available = available;
    _priceActive->SetActive(available);
    _priceDimmed->SetActive(!available);
    _button->SetInteractable(_state != SkinShopItemState::Locked && (available || _state != SkinShopItemState::Unlocked));
}

void SkinShopItemView::SetPrice(const std::string& text) {
    _price->SetText(text);
    // Both looks get the text, so SetAvailable can switch between them without knowing the price.
    _priceDimmedText->SetText(text);
}

void SkinShopItemView::SetSprite(std::optional<Platform::Ui::Sprite> sprite) { _icon->SetSprite(std::move(sprite)); }

// The node lights up as soon as this is called. The flash then fades as progress grows (0.25 gives
// an alpha of 0.75) and the node is hidden at 1. The lambda holds the node, not the view, so the
// node must outlive the tween.
Platform::Routine SkinShopItemView::PlayFX() {
    Platform::Ui::Node* fx = _fx;
    fx->SetActive(true);
    return Tavix::Animation::Tweener::TweenUnscaled(FxTime, [fx](float p) {
        if (auto* graphic = fx->graphic()) {
            Platform::Color color = graphic->color();
            color.a = 1.0f - p;
            graphic->SetColor(color);
        }
        if (p >= 1.0f) fx->SetActive(false);
    });
}

} // namespace Game::Views::Canvas
