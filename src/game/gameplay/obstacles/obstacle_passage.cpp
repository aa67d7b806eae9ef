#include "game/gameplay/obstacles/obstacle_passage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <variant>

#include "game/gameplay/obstacles/collider_outline.h"
#include "game/gameplay/obstacles/distance_cycle.h"
#include "platform/scene/game_object.h"

namespace Game::Views::Gameplay {

namespace {

// Heroes are never smaller than this.
constexpr float MinScale = 1.0f;
// Bisection steps between MinScale and the largest scale: well under a thousandth.
constexpr int BisectionSteps = 12;
constexpr float Half = 0.5f;

// How far `y` lies outside [low, high].
float OutsideOf(float y, float low, float high) { return y < low ? low - y : (y > high ? y - high : 0.0f); }

} // namespace

ObstaclePassage::ObstaclePassage(std::span<ObstacleView* const> kinds, HeroBody body, float maxOffsetX, float maxScale,
                                 float room)
    : _kinds(kinds.begin(), kinds.end()), _body(body), _maxOffsetX(maxOffsetX), _maxScale(maxScale), _room(room) {
    if (!(body.Radius > 0.0f) || !(body.Height >= 2.0f * body.Radius))
        throw std::invalid_argument("ObstaclePassage: the hero's body needs a radius above 0 and a height of at least "
                                    "twice it, not radius " + std::to_string(body.Radius) + " and height " +
                                    std::to_string(body.Height) + " (the HeroView template's CapsuleCollider)");
    if (!(maxOffsetX > 0.0f))
        throw std::invalid_argument("ObstaclePassage: the road's lateral limit must be > 0, not " +
                                    std::to_string(maxOffsetX) + " (HeroSettings.MaxMoveOffsetX)");
    if (!(room >= 0.0f))
        throw std::invalid_argument("ObstaclePassage: the room asked for cannot be negative, not " + std::to_string(room));
    if (!(maxScale >= MinScale))
        throw std::invalid_argument("ObstaclePassage: the largest hero scale must be at least 1, not " +
                                    std::to_string(maxScale) + " (ScaleSettings.MaxScale)");
}

ObstacleView& ObstaclePassage::View(std::int32_t kind) const {
    if (kind < 0 || static_cast<std::size_t>(kind) >= _kinds.size() || _kinds[static_cast<std::size_t>(kind)] == nullptr)
        throw std::out_of_range("ObstaclePassage: no view of obstacle kind " + std::to_string(kind) + " was given (" +
                                std::to_string(_kinds.size()) + " kinds)");
    return *_kinds[static_cast<std::size_t>(kind)];
}

float ObstaclePassage::ClosingScale(std::int32_t kind, float cycleLength) {
    View(kind);
    float closing = Never;
    for (const bool inverted : {false, true}) {
        const auto key = std::make_tuple(kind, cycleLength, inverted);
        auto found = _measured.find(key);
        if (found == _measured.end()) found = _measured.emplace(key, MeasureClosingScale(kind, cycleLength, inverted)).first;
        closing = std::min(closing, found->second);
    }
    return closing;
}

std::span<const Span> ObstaclePassage::TouchingAt(std::int32_t kind, float cycleLength, bool inverted, float distance,
                                                 float scale, std::optional<float> posedFor) {
    ObstacleView& view = View(kind);
    view.Initialize(inverted, false);
    Pose(view, cycleLength, posedFor.value_or(distance));
    _rowZ = view.transform().position().z - distance;
    TouchRow(view, scale);
    return _spans;
}

bool ObstaclePassage::IsClosedAt(std::int32_t kind, float cycleLength, bool inverted, float distance, float scale) {
    ObstacleView& view = View(kind);
    view.Initialize(inverted, false);
    Pose(view, cycleLength, distance);
    return IsRowClosed(view, scale);
}

// `distance` is the obstacle's z less the hero's.
void ObstaclePassage::Pose(ObstacleView& view, float cycleLength, float distance) {
    const float obstacleZ = view.transform().position().z;
    _rowZ = obstacleZ - distance;
    view.UpdatePosition(DistanceCycle::Position(obstacleZ, _rowZ, cycleLength));
}

float ObstaclePassage::MeasureClosingScale(std::int32_t kind, float cycleLength, bool inverted) {
    ObstacleView& view = View(kind);
    if (view.HasButton()) return Never;
    view.Initialize(inverted, false);
    float closing = Never;
    const auto rows = static_cast<int>(std::round(2.0f * Reach / RowStep));
    for (int row = 0; row <= rows; ++row) {
        Pose(view, cycleLength, Reach - RowStep * static_cast<float>(row));
        closing = std::min(closing, RowClosingScale(view, std::min(closing, _maxScale)));
    }
    return closing;
}

// The smallest scale at which the posed row is closed, if it is closed at `below`; else Never.
float ObstaclePassage::RowClosingScale(ObstacleView& view, float below) {
    if (!IsRowClosed(view, below)) return Never;
    if (IsRowClosed(view, MinScale)) return MinScale;
    float open = MinScale;
    float closed = below;
    for (int step = 0; step < BisectionSteps; ++step) {
        const float middle = (open + closed) * Half;
        (IsRowClosed(view, middle) ? closed : open) = middle;
    }
    return closed;
}

// Where a hero of `scale`, his centre on the obstacle's row as posed, touches a dangerous part.
void ObstaclePassage::TouchRow(ObstacleView& view, float scale) {
    const float baseY = view.transform().position().y;
    _centreX = view.transform().position().x;
    _spans.clear();
    for (const auto& trigger : view.Triggers()) {
        if (!trigger || !trigger->IsEnabled()) continue;
        _colliders.clear();
        trigger->gameObject().GetComponentsInChildren(_colliders);
        for (const Platform::Collider* collider : _colliders) BlockPart(*collider, baseY, scale);
    }
}

// Whether the row leaves the hero no room within the road's limits. Without a room asked for,
// any x that touches nothing is a way.
bool ObstaclePassage::IsRowClosed(ObstacleView& view, float scale) {
    TouchRow(view, scale);
    std::sort(_spans.begin(), _spans.end(), [](const Span& a, const Span& b) { return a.Min < b.Min; });
    const auto isWay = [this](float from, float to) { return _room > 0.0f ? to - from >= _room : to > from; };
    float covered = -_maxOffsetX;
    for (const Span& span : _spans) {
        if (isWay(covered, std::min(span.Min, _maxOffsetX))) return false;
        covered = std::max(covered, span.Max);
        if (covered >= _maxOffsetX) return true;
    }
    return !isWay(covered, _maxOffsetX);
}

// How far the hero's body reaches sideways `height` above his feet: his capsule's cut there.
float ObstaclePassage::BodyCut(float height, float scale) const {
    const float radius = _body.Radius * scale;
    const float top = _body.Height * scale;
    if (height < 0.0f || height > top) return 0.0f;
    const float off = OutsideOf(height, radius, top - radius);
    return std::sqrt(std::max(0.0f, radius * radius - off * off));
}

// Adds the x from which the hero's centre, on the posed row, touches the collider.
void ObstaclePassage::BlockPart(const Platform::Collider& collider, float baseY, float scale) {
    if (!collider.enabled()) return;
    const std::optional<Span> heights = HeightsOf(collider);
    if (!heights) return;
    const float radius = _body.Radius * scale;
    const float top = _body.Height * scale;
    const float low = heights->Min - baseY;
    const float high = heights->Max - baseY;
    if (high < 0.0f || low > top) return;
    auto block = [this](const std::optional<PartOutline>& outline, float reach) {
        if (!outline || reach + outline->Radius <= 0.0f) return;
        if (const std::optional<Span> span = TouchingSpan(*outline, reach, _rowZ, _rowZ))
            _spans.push_back({span->Min - _centreX, span->Max - _centreX});
    };
    const Platform::ColliderShape shape = collider.Shape();
    if (std::holds_alternative<Platform::SphereShape>(shape)) {
        // Centre to the body's axis: across on the ground, and up or down to the axis's heights.
        const std::optional<PartOutline> outline = OutlineFromAbove(collider);
        const float centreY = (low + high) * Half;
        const float sphere = outline->Radius;
        const float dy = OutsideOf(centreY, radius, top - radius);
        const float contact = (sphere + radius) * (sphere + radius) - dy * dy;
        if (contact > 0.0f) block(outline, std::sqrt(contact) - sphere);
        return;
    }
    if (!std::holds_alternative<Platform::BoxShape>(shape)) return;
    if (IsUprightBox(collider)) {
        // Every cut is the shadow: it meets the body's widest cut within the box's heights, the
        // height nearest the body's full width.
        block(OutlineFromAbove(collider), BodyCut(std::clamp(radius, low, high), scale));
        return;
    }
    const float from = std::max(low, 0.0f);
    const float to = std::min(high, top);
    for (int cut = 0; cut < TiltedCuts; ++cut) {
        const float height = from + (to - from) * (static_cast<float>(cut) + Half) / static_cast<float>(TiltedCuts);
        block(SectionAt(collider, baseY + height), BodyCut(height, scale));
    }
}

} // namespace Game::Views::Gameplay
