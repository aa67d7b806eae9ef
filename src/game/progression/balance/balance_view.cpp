/*
 * Shows the gem balance as text and animates it with two coroutines, one for a burst of gems and
 * one for a plain count. BindParts finds the document nodes and sizes the gem arrays, which has to
 * happen before a burst can run. Burst spreads the gems on a circle, then launches them at the
 * icon while it raises the number. The number is written through ShowCount, which records it in
 * _currentBalance even while there is no document. Starting an animation first stops a running one
 * of the same kind, since both would move the same gems or write the same number.
 */
#include "game/progression/balance/balance_view.h"

#include <algorithm>
#include <cmath>

#include "framework/tweens/easing.h"
#include "framework/values/list_ext.h"
#include "framework/values/rounding.h"
#include "game/progression/balance/format_extensions.h"
#include "platform/math/mathf.h"
#include "platform/random.h"
#include "platform/sequences/wait_conditions.h"
#include "platform/time/time.h"
#include "ui/components/ui_document.h"

namespace Game::Views::Canvas {

using Components::HidableComponent;
using Components::RequireNode;
using Components::RequireWidget;

namespace {

constexpr float FullTurn = 360.0f;
constexpr float DegreesToRadians = 3.14159265f / 180.0f;

/// The up vector turned `degrees` counter-clockwise about the screen axis.
Platform::Vector2 UpTurnedBy(float degrees) {
    const float radians = degrees * DegreesToRadians;
    // Zero degrees gives (0, 1) and 90 gives (-1, 0), so growing angles run from straight up
    // towards the left.
    return {-std::sin(radians), std::cos(radians)};
}

// Subtracts in double and narrows only the difference, so a large clock value does not make the
// animation steps coarser.
float Elapsed(double since) { return static_cast<float>(Platform::Time::unscaledTime() - since); }

} // namespace

// Of this class's own members only the tuning fields are copied. Node pointers, gems, coroutine
// handles and the shown balance start at their defaults, because the nodes and sequences belong to
// the source; a clone needs its own BindParts.
BalanceView::BalanceView(const BalanceView& other)
    : Cloneable(other),
      _minSpreadDistance(other._minSpreadDistance),
      _maxSpreadDistance(other._maxSpreadDistance),
      _spreadTime(other._spreadTime),
      _spreadRotationSpeed(other._spreadRotationSpeed),
      _flyingTime(other._flyingTime),
      _flyingStep(other._flyingStep),
      _purchaseTweenTime(other._purchaseTweenTime) {}

BalanceView::~BalanceView() { GemClaimed.Clear(); }

void BalanceView::LoadFields(BalanceView& view, Platform::FieldReader& fields) {
    LoadDocumentField(view, fields);
    fields.ReadOptional("_minSpreadDistance", view._minSpreadDistance);
    fields.ReadOptional("_maxSpreadDistance", view._maxSpreadDistance);
    fields.ReadOptional("_spreadTime", view._spreadTime);
    fields.ReadOptional("_spreadRotationSpeed", view._spreadRotationSpeed);
    fields.ReadOptional("_flyingTime", view._flyingTime);
    fields.ReadOptional("_flyingStep", view._flyingStep);
    fields.ReadOptional("_purchaseTweenTime", view._purchaseTweenTime);
    // The checks are written as !(x >= limit) rather than x < limit so that NaN is rejected too.
    if (!(view._minSpreadDistance >= 0.0f)) fields.Fail("_minSpreadDistance", "must be >= 0 (canvas units)");
    // Compared after both reads, so a template that sets only one of the pair is checked against
    // the other's default: a minimum of 500 alone fails against the default maximum of 400.
    if (!(view._maxSpreadDistance >= view._minSpreadDistance))
        fields.Fail("_maxSpreadDistance", "must be >= _minSpreadDistance");
    if (!(view._spreadTime > 0.0f)) fields.Fail("_spreadTime", "must be > 0 (seconds; the spread divides by it)");
    if (!(view._flyingTime > 0.0f)) fields.Fail("_flyingTime", "must be > 0 (seconds; a flight divides by it)");
    if (!(view._flyingStep >= 0.0f)) fields.Fail("_flyingStep", "must be >= 0 (seconds)");
    if (!(view._purchaseTweenTime >= 0.0f)) fields.Fail("_purchaseTweenTime", "must be >= 0 (seconds)");
}

void BalanceView::Register(Platform::ComponentRegistry& registry) {
    registry.Register<BalanceView>(TemplateTypeName, &BalanceView::LoadFields);
}

BalanceView::Parts BalanceView::FindParts(Platform::Ui::Node& root, std::string_view source) {
    Parts parts;
    parts.panel = &RequireWidget<HidableComponent>(root, "Panel", source, "Panel", "HidableComponent");
    parts.count = &RequireWidget<Platform::Ui::Text>(root, "Panel/Count", source, "Panel/Count", "Text");
    parts.icon = &RequireNode(root, "Panel/Icon", source, "Panel/Icon");
    parts.burst = &RequireNode(root, "Burst", source, "Burst");
    if (parts.burst->childCount() == 0)
        Platform::Ui::LayoutFields::Fail(source, "Burst", "the burst needs at least one gem image below it");
    return parts;
}

void BalanceView::CheckParts(Platform::Ui::Node& root, std::string_view source) const { FindParts(root, source); }

void BalanceView::BindParts(Platform::Ui::Node& root, std::string_view source) {
    _parts = FindParts(root, source);
    _gems.clear();
    // Child order fixes each gem's index and with it its starting angle. The stored pointers refer
    // to nodes of this document, so the list is rebuilt on every bind.
    for (std::size_t i = 0; i < _parts.burst->childCount(); ++i) _gems.push_back({&_parts.burst->GetChild(i)});
    // Kept the same length as _gems, because Burst uses one index for all three.
    _order.resize(_gems.size());
    _starts.resize(_gems.size());
    ResetState();
    ShowCount(_currentBalance);
    _parts.panel->Hide(true);
}

void BalanceView::OnDestroy() {
    // Both sequences stop before the gems are cleared: a burst that resumed later would index an
    // empty list.
    StopCoroutine(_burst);
    StopCoroutine(_count);
    _gems.clear();
    HudDocumentView::OnDestroy();
}

void BalanceView::Show() {
    if (HidableComponent* panel = Hidable()) panel->Show();
}

void BalanceView::Hide(bool immediate) {
    if (HidableComponent* panel = Hidable()) panel->Hide(immediate);
}

void BalanceView::ResetState() {
    // The burst has to stop before the gems are hidden, or its next step would go on moving them
    // and raising GemClaimed.
    StopCoroutine(_burst);
    for (Gem& gem : _gems) {
        gem.flying = false;
        gem.node->SetActive(false);
    }
}

void BalanceView::SetBalance(std::int32_t value) {
    // A count left running would overwrite this value on its next frame.
    StopCoroutine(_count);
    ShowCount(value);
}

void BalanceView::ShowCount(std::int32_t value) {
    _currentBalance = value;
    if (DocumentRoot()) _parts.count->SetText(Extensions::FormatExtensions::ToMoneyFormat(value));
}

bool BalanceView::IsBursting() const { return !_burst.HasEnded(); }

float BalanceView::BurstDuration() const {
    const float gems = static_cast<float>(_gems.size());
    const float lastLanding = _flyingStep * std::max(gems - 1.0f, 0.0f) + _flyingTime;
    const float countEnd = _flyingTime + _flyingStep * gems;
    // With 8 gems and the default times the last gem lands 0.1 x 7 + 0.5 = 1.2 s after take-off
    // and the count ends at 0.5 + 0.1 x 8 = 1.3 s, so the result is 1 + 1.3 = 2.3 s.
    return _spreadTime + std::max({_flyingStep * gems, lastLanding, countEnd});
}

Platform::Vector2 BalanceView::IconScreenPosition() const {
    return DocumentRoot() ? _parts.icon->screenPosition() : Platform::Vector2::zero();
}

void BalanceView::StartGemBurst(Platform::Vector2 screenPosition, std::int32_t amount) {
    // Burst dereferences the bound nodes without a test, so it must not start before they exist.
    if (!DocumentRoot()) return;
    ResetState();
    _burst = StartCoroutine(Burst(screenPosition, amount));
}

void BalanceView::StartPurchaseCount(std::int32_t from, std::int32_t to) {
    StopCoroutine(_count);
    _count = StartCoroutine(Count(from, to, _purchaseTweenTime));
}

void BalanceView::PlaceOnCircle(Gem& gem, float swirl, float share) {
    // The lerp is unclamped because BackOut rises above 1 before it settles: a share of 1.1 puts a
    // gem with distance 200 at 220 for a moment.
    gem.node->SetAnchoredPosition(UpTurnedBy(gem.angle + swirl) * Platform::Mathf::LerpUnclamped(0.0f, gem.distance, share));
}

Platform::Routine BalanceView::Burst(Platform::Vector2 screenPosition, std::int32_t amount) {
    Platform::Ui::Node& container = *_parts.burst;
    // The container's position is relative to its parent, so the screen point is converted in the
    // parent's space. Without a parent or a convertible point the container stays where it was.
    if (Platform::Ui::Node* parent = container.parent())
        if (auto local = parent->ScreenToLocal(screenPosition)) container.SetAnchoredPosition(*local);
    Platform::Random& random = Platform::Random::Global();
    const float count = static_cast<float>(_gems.size());
    for (std::size_t i = 0; i < _gems.size(); ++i) {
        Gem& gem = _gems[i];
        // Eight gems stand 45 degrees apart, so gem 2 starts at 90 degrees, to the left.
        gem.angle = FullTurn / count * static_cast<float>(i);
        gem.distance = random.NextFloat(_minSpreadDistance, _maxSpreadDistance);
        gem.flying = false;
        gem.node->SetActive(true);
        PlaceOnCircle(gem, 0.0f, 0.0f);
    }
    _swirl = 0.0f;

    const double spreadStart = Platform::Time::unscaledTime();
    for (;;) {
        const float t = Platform::Mathf::Clamp01(Elapsed(spreadStart) / _spreadTime);
        const float share = Tavix::Animation::Easing::BackOut(t);
        for (Gem& gem : _gems) PlaceOnCircle(gem, _swirl, share);
        _swirl += _spreadRotationSpeed;
        // The test follows the placement, so the last pass puts the gems at their full distance,
        // and the take-off begins in that same frame.
        if (t >= 1.0f) break;
        co_await Platform::NextFrame{};
    }

    for (std::size_t i = 0; i < _order.size(); ++i) _order[i] = i;
    Tavix::Basics::Extensions::ListExt::Shuffle(_order, random);
    // The count starts from the balance shown at take-off, not from the one at the time of the
    // StartGemBurst call.
    const std::int32_t shown = _currentBalance;
    const float countTime = _flyingStep * count;
    const double takeOff = Platform::Time::unscaledTime();
    std::size_t launched = 0;
    std::size_t landed = 0;
    bool counted = false;
    while (landed < _gems.size() || !counted) {
        const float now = Elapsed(takeOff);
        // A loop rather than a single test, so a slow frame launches all the gems that are due: at
        // 0.25 s with a step of 0.1 s, gems 0, 1 and 2 are on their way.
        while (launched < _order.size() && now >= _flyingStep * static_cast<float>(launched)) {
            Gem& gem = _gems[_order[launched]];
            gem.flying = true;
            _starts[_order[launched]] = gem.node->anchoredPosition();
            ++launched;
        }
        // Converted anew each frame, so the gems still arrive if the icon moves during the flight.
        // The container's own origin serves when the conversion gives nothing.
        const auto target = container.ScreenToLocal(_parts.icon->screenPosition()).value_or(Platform::Vector2::zero());
        landed = 0;
        for (std::size_t k = 0; k < launched; ++k) {
            const std::size_t index = _order[k];
            // Progress runs from the gem's scheduled start, not from the frame that launched it,
            // so late frames do not delay the landing. At 0.25 s the gem due at 0.2 s is at 0.05 /
            // 0.5 = 0.1 of its way.
            const float flight = Platform::Mathf::Clamp01((now - _flyingStep * static_cast<float>(k)) / _flyingTime);
            Gem& gem = _gems[index];
            const Platform::Vector2 start = _starts[index];
            gem.node->SetAnchoredPosition(start + (target - start) * flight);
            if (flight >= 1.0f) {
                // Landed gems are visited again on every pass to recount them; the flag makes the
                // hiding and the signal happen once per gem.
                if (gem.flying) {
                    gem.flying = false;
                    // In the icon now: the icon stands for it.
                    gem.node->SetActive(false);
                    GemClaimed.Invoke();
                }
                ++landed;
            }
        }
        if (now < countTime)
            for (Gem& gem : _gems)
                if (!gem.flying && landed < _gems.size() && launched < _gems.size()) PlaceOnCircle(gem, _swirl, 1.0f);
        _swirl += _spreadRotationSpeed;
        if (now >= _flyingTime) {
            // A zero step makes countTime zero; the count then jumps to its end instead of
            // dividing by zero. With 8 gems and default times, 0.9 s gives 0.4 / 0.8 = 0.5, so 100
            // plus an amount of 50 reads 125.
            const float ratio = countTime > 0.0f ? Platform::Mathf::Clamp01((now - _flyingTime) / countTime) : 1.0f;
            const auto value = Tavix::Basics::RoundToInt(Platform::Mathf::LerpUnclamped(
                static_cast<float>(shown), static_cast<float>(shown) + static_cast<float>(amount), ratio));
            if (value != _currentBalance) ShowCount(value);
            counted = ratio >= 1.0f;
        }
        if (landed < _gems.size() || !counted) co_await Platform::NextFrame{};
    }
    // The steps above go through float, which cannot hold every integer beyond 16777216; this
    // integer sum sets the exact final balance.
    ShowCount(shown + amount);
}

Platform::Routine BalanceView::Count(std::int32_t from, std::int32_t to, float seconds) {
    const double start = Platform::Time::unscaledTime();
    for (;;) {
        // Zero seconds gives a ratio of 1, so the first pass shows the target and ends. Otherwise
        // the ratio follows elapsed time: from 300 to 100 over 1 s, the value at 0.25 s is 250.
        const float ratio = seconds > 0.0f ? Platform::Mathf::Clamp01(Elapsed(start) / seconds) : 1.0f;
        const auto value = Tavix::Basics::RoundToInt(
            Platform::Mathf::LerpUnclamped(static_cast<float>(from), static_cast<float>(to), ratio));
        if (value != _currentBalance) ShowCount(value);
        if (ratio >= 1.0f) co_return;
        co_await Platform::NextFrame{};
    }
}

} // namespace Game::Views::Canvas
