#pragma once
// Lays copies of an item template along a Bezier spline, evenly by spline parameter: an open
// spline gets an item at both ends, a loop does not repeat its start.
//
// The items are children of the decorator's object, tagged "Unselectable" so editing tools pass
// over them. The template may be another child of the same object (an inactive one keeps it off
// screen): Clear spares it, and the copies are activated.

#include <string_view>
#include <vector>

#include "framework/geometry/bezier_spline.h"
#include "platform/scene/component.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_ref.h"

namespace Tavix::Splines::Components {

class SplineDecorator : public Platform::Cloneable<SplineDecorator> {
public:
    static constexpr std::string_view UnselectableTag = "Unselectable";

    SplineDecorator() = default;
    SplineDecorator(BezierSpline* spline, Platform::Transform* item, int frequency, bool lookForward = false,
                    bool realtimeMode = false)
        : _spline(spline), _item(item), _frequency(frequency), _lookForward(lookForward), _realtimeMode(realtimeMode) {}

    BezierSpline* Spline() const { return _spline.get(); }
    void SetSpline(BezierSpline* spline) { _spline = spline; }
    Platform::Transform* Item() const { return _item.get(); }
    void SetItem(Platform::Transform* item) { _item = item; }
    /// The number of items.
    int Frequency() const { return _frequency; }
    void SetFrequency(int frequency) { _frequency = frequency; }
    bool LookForward() const { return _lookForward; }
    void SetLookForward(bool lookForward) { _lookForward = lookForward; }
    /// In realtime mode the items are laid out again every frame instead of once on creation.
    bool RealtimeMode() const { return _realtimeMode; }
    void SetRealtimeMode(bool realtimeMode) { _realtimeMode = realtimeMode; }
    /// The placed items, in spline order.
    const std::vector<Platform::ObjectRef<Platform::Transform>>& Items() const { return _items; }

    /// Brings the item count to Frequency (none for a frequency ≤ 0) and places item i at the
    /// spline point for t = i ÷ steps (steps = Frequency, less one on an open spline with more
    /// than one item), facing along the spline with LookForward. Nothing happens while the spline
    /// or the template is missing. Throws std::logic_error when the template holds the decorator.
    void Redraw();
    /// Destroys at once every child of the decorator's object, except the one holding the
    /// template, and forgets the items.
    void Clear();

    /// Template fields: "spline" (a reference to a BezierSpline or null) and "item" (a reference
    /// to the template object or null), both required; optionally "frequency" (≥ 0),
    /// "lookForward", "realtimeMode".
    static void LoadFields(SplineDecorator& decorator, Platform::FieldReader& fields);

protected:
    /// Lays the items out once, unless in realtime mode.
    void Awake() override;
    /// In realtime mode, lays the items out again.
    void Update() override;

private:
    void SetItemCount(const Platform::Transform& item);

    Platform::ObjectRef<BezierSpline> _spline;
    Platform::ObjectRef<Platform::Transform> _item;
    int _frequency = 0;
    bool _lookForward = false;
    bool _realtimeMode = false;
    std::vector<Platform::ObjectRef<Platform::Transform>> _items;
};

} // namespace Tavix::Splines::Components
