/*
 * Keeps a list of template copies and places them along a spline. Redraw first brings the list to
 * the wanted length, then sets each copy's position and, if asked, its facing. It runs once from
 * Awake or every frame from Update, depending on the realtime flag.
 */
#include "framework/geometry/spline_decorator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/geometry/scene_object_extension.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"

namespace Tavix::Splines::Components {

void SplineDecorator::Awake() {
    if (!_realtimeMode) Redraw();
}

void SplineDecorator::Update() {
    if (_realtimeMode) Redraw();
}

void SplineDecorator::Redraw() {
    const BezierSpline* spline = _spline.get();
    const Platform::Transform* item = _item.get();
    if (!spline || !item) return;
    if (transform().IsChildOf(*item))
        throw std::logic_error("SplineDecorator on '" + name() + "': its item template '" + item->gameObject().name() +
                               "' holds the decorator itself, so every copy would decorate again; use another object");

    SetItemCount(*item);
    // Five items on an open spline get t = 0, 0.25, 0.5, 0.75 and 1; on a loop they get 0 to 0.8,
    // as t = 1 would repeat the start. A single item is excluded to avoid dividing by zero.
    const bool bothEnds = !spline->Loop() && _frequency != 1;
    const float steps = static_cast<float>(bothEnds ? _frequency - 1 : _frequency);
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const float t = static_cast<float>(i) / steps;
        const Platform::Vector3 point = spline->GetPoint(t);
        Platform::Transform& placed = *_items[i];
        placed.SetPosition(point);
        // LookAt takes a point, not a direction, so the target lies ahead of the item.
        if (_lookForward) placed.LookAt(point + spline->GetDirection(t));
    }
}

void SplineDecorator::SetItemCount(const Platform::Transform& item) {
    // If any copy was destroyed elsewhere, all are made anew, since the placing loop dereferences
    // every entry.
    if (std::any_of(_items.begin(), _items.end(), [](const auto& placed) { return !placed; })) Clear();
    // Clamped before the cast, because a negative frequency would become a huge unsigned count.
    const auto wanted = static_cast<std::size_t>(std::max(_frequency, 0));
    while (_items.size() < wanted) {
        Platform::GameObject& copy = Platform::Instantiate(item.gameObject(), &transform());
        copy.SetTag(std::string(UnselectableTag));
        // The template may be inactive, and its copy would otherwise stay hidden.
        copy.SetActive(true);
        _items.emplace_back(copy.transform());
    }
    while (_items.size() > wanted) {
        // The entry leaves the list before its object is destroyed, so the list never ends in a
        // dead item.
        Platform::Transform* last = _items.back().get();
        _items.pop_back();
        if (last) Platform::DestroyImmediate(last->gameObject());
    }
}

void SplineDecorator::Clear() {
    _items.clear();
    Extensions::SceneObjectExtension::ClearExcept(gameObject(), _item.get());
}

void SplineDecorator::LoadFields(SplineDecorator& decorator, Platform::FieldReader& fields) {
    fields.ReadReference("spline", decorator._spline);
    fields.ReadReference("item", decorator._item);
    if (fields.ReadOptional("frequency", decorator._frequency) && decorator._frequency < 0)
        fields.Fail("frequency", "must be ≥ 0 (the number of items)");
    fields.ReadOptional("lookForward", decorator._lookForward);
    fields.ReadOptional("realtimeMode", decorator._realtimeMode);
}

} // namespace Tavix::Splines::Components
