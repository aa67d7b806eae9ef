#pragma once
// The gem balance at the top of the screen ("BalanceView", a HUD document of its own,
// hud_document_view.h): the count beside a gem icon, and the burst of gems that a claim sends
// flying into the icon. The view only shows; BalanceController decides.
//
// Document nodes: "Panel" (a HidableComponent), "Panel/Count" (Text), "Panel/Icon" (where the
// gems fly to) and "Burst" (the burst's container; each of its children with an Image is one
// flying gem, hidden at rest).
//
// Template fields beside "_layout", all optional: _minSpreadDistance (150) and
// _maxSpreadDistance (400, canvas units, min <= max), _spreadTime (1 s, > 0: a divisor),
// _spreadRotationSpeed (0.2 degrees a frame), _flyingTime (0.5 s, > 0), _flyingStep (0.1 s, >= 0),
// _purchaseTweenTime (1 s, >= 0).
//
// Burst (unscaled time): the container goes to the given screen point; gem i of N starts at
// angle 360 / N x i and a distance drawn from [min, max]; for _spreadTime they spread out with
// BackOut while the swirl angle grows by _spreadRotationSpeed each frame; then the gems take
// off in a shuffled order, one every _flyingStep, each flying straight to the icon over
// _flyingTime (GemClaimed on arrival, where it hides: the icon stands for it), while the rest
// keep swirling for _flyingStep x N; the
// count rises from the shown value by the amount over _flyingStep x N, starting _flyingTime
// after the take-off began.

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/core/signal.h"
#include "game/hud/canvas/hud_document_view.h"
#include "platform/math/vector2.h"
#include "platform/scene/component_registry.h"
#include "platform/sequences/routine.h"
#include "platform/ui/text.h"
#include "ui/components/hidable_component.h"

namespace Game::Views::Canvas {

class BalanceView : public Platform::Cloneable<BalanceView, HudDocumentView> {
public:
    static constexpr const char* TemplateTypeName = "BalanceView";

    BalanceView() = default;
    BalanceView(const BalanceView& other);
    ~BalanceView() override;

    /// Raised when one burst gem reaches the icon.
    Tavix::Signals::Signal<> GemClaimed;

    void Show();
    void Hide(bool immediate = false);
    /// Hides every burst gem and stops a burst and a count.
    void ResetState();
    /// Shows ToMoneyFormat(value) and records it as the shown balance.
    void SetBalance(std::int32_t value);
    std::int32_t ShownBalance() const { return _currentBalance; }

    /// Starts the burst from `screenPosition` (pixels from the bottom left); the count rises by
    /// `amount`. A burst still running is cut short first.
    void StartGemBurst(Platform::Vector2 screenPosition, std::int32_t amount);
    bool IsBursting() const;
    /// Counts the shown balance from `from` down (or up) to `to` over the purchase time.
    void StartPurchaseCount(std::int32_t from, std::int32_t to);

    /// Seconds a burst takes to its end: _spreadTime + _flyingStep x N, and the last flight.
    float BurstDuration() const;
    /// The icon's place on the screen, where the gems fly to.
    Platform::Vector2 IconScreenPosition() const;
    Components::HidableComponent* Hidable() const { return DocumentRoot() ? _parts.panel : nullptr; }

    static void LoadFields(BalanceView& view, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnDestroy() override;
    void BindParts(Platform::Ui::Node& root, std::string_view source) override;
    void CheckParts(Platform::Ui::Node& root, std::string_view source) const override;

private:
    struct Gem {
        Platform::Ui::Node* node = nullptr;
        float angle = 0.0f;
        float distance = 0.0f;
        bool flying = false;
    };
    struct Parts {
        Components::HidableComponent* panel = nullptr;
        Platform::Ui::Text* count = nullptr;
        Platform::Ui::Node* icon = nullptr;
        Platform::Ui::Node* burst = nullptr;
    };
    static Parts FindParts(Platform::Ui::Node& root, std::string_view source);
    Platform::Routine Burst(Platform::Vector2 screenPosition, std::int32_t amount);
    Platform::Routine Count(std::int32_t from, std::int32_t to, float seconds);
    void PlaceOnCircle(Gem& gem, float swirl, float share);
    void ShowCount(std::int32_t value);

    float _minSpreadDistance = 150.0f;
    float _maxSpreadDistance = 400.0f;
    float _spreadTime = 1.0f;
    float _spreadRotationSpeed = 0.2f;
    float _flyingTime = 0.5f;
    float _flyingStep = 0.1f;
    float _purchaseTweenTime = 1.0f;
    std::int32_t _currentBalance = 0;

    Parts _parts;
    std::vector<Gem> _gems;
    std::vector<std::size_t> _order;
    // Where each gem took off from, kept so that a burst allocates nothing.
    std::vector<Platform::Vector2> _starts;
    float _swirl = 0.0f;
    Platform::SequenceHandle _burst;
    Platform::SequenceHandle _count;
};

} // namespace Game::Views::Canvas
