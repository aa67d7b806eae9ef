#pragma once
// A slider over a value range with a label, for tuning values in menus and the debug panel.
//
// Values are rounded to steps of `round` (value ÷ round to the nearest integer, exact halves to
// the even one, times round, in single precision). The label shows AutoText when the rounded
// value equals `autoValue`, otherwise the value in `format` ("0.00": that many decimals).
//
//   SetValue(v)        r = rounded v; the slider moves to r's position within the range
//                      (clamped to its ends); the label shows r. No ValueChanged.
//   slider moved to p  r = rounded value at p within the range; the label shows r;
//                      ValueChanged(r).
//
// The slider's own range may be anything: RangeSlider reads and writes its normalised value.

#include <string>
#include <string_view>

#include "framework/core/signal.h"
#include "framework/values/ranges.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "ui/components/ui_subscription.h"

namespace Game::Components {

class RangeSlider : public Platform::Ui::Widget {
public:
    static constexpr std::string_view AutoText = "auto";
    static constexpr float DefaultAutoValue = 1.0f;
    static constexpr float DefaultRound = 0.05f;
    static constexpr std::string_view DefaultFormat = "0.00";

    struct Fields {
        /// Min < Max.
        Plugins::Tavix::DataTypes::FloatRange range{0.0f, 1.0f};
        /// Required.
        Platform::Ui::Slider* slider = nullptr;
        /// Required.
        Platform::Ui::Text* valueText = nullptr;
        float autoValue = DefaultAutoValue;
        /// The step values are rounded to; > 0.
        float round = DefaultRound;
        /// "0", "0.0", "0.00", ...
        std::string format{DefaultFormat};
    };

    /// Throws std::invalid_argument for a missing slider or label, an empty or reversed range,
    /// a step that is not above 0 and a format that is not a fixed-decimal pattern.
    explicit RangeSlider(const Fields& fields);
    ~RangeSlider() override;

    /// Raised with the rounded value when the player moves the slider.
    Tavix::Signals::Signal<float> ValueChanged;

    /// Shows `value`, rounded, without raising ValueChanged.
    void SetValue(float value);
    /// The value rounded to the step.
    float Round(float value) const;
    /// What the label shows for a rounded value.
    std::string Describe(float rounded) const;

    /// The number of decimals of a fixed-decimal pattern ("0.00" → 2), or -1 for another text.
    static int DecimalsOf(std::string_view format);

private:
    void OnSliderMoved();
    void Show(float rounded);

    Plugins::Tavix::DataTypes::FloatRange _range;
    Platform::Ui::Ref<Platform::Ui::Slider> _slider;
    Platform::Ui::Ref<Platform::Ui::Text> _valueText;
    float _autoValue;
    float _round;
    int _decimals;
    UiSubscription _moved;
};

} // namespace Game::Components
