/*
 * Checks a component that maps a slider's normalised position onto a range of values and shows the
 * rounded value as text. Data flows both ways: SetValue moves the slider and the text without a
 * signal, while moving the slider updates the text and raises ValueChanged. The fixture collects
 * the signals in a list, which tells the two directions apart.
 */
#include "ui/components/range_slider.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

using Game::Components::RangeSlider;
using namespace Platform::Ui;

// The slider works in 0 … 10 on purpose: RangeSlider must go by its normalised value.
constexpr std::string_view SpeedSlider = R"({
  "name": "Speed",
  "children": [
    { "name": "Bar", "widgets": [ { "type": "Image" }, { "type": "Slider", "minValue": 0, "maxValue": 10 } ],
      "components": [ { "type": "RangeSlider", "_range": [0, 2], "_valueText": "Value" } ],
      "children": [ { "name": "Value", "widgets": [ { "type": "Text" } ] } ] }
  ]
})";

class RangeSliderTest : public UiTest::UiFixture {
protected:
    RangeSliderTest() : bar(*Load(SpeedSlider).Find("Bar")), range(*bar.GetWidget<RangeSlider>()) {
        range.ValueChanged.AddListener([this](float value) { changes.push_back(value); });
    }

    std::string Shown() const { return bar.Find("Value")->GetWidget<Text>()->text(); }
    Slider& slider() const { return *bar.GetWidget<Slider>(); }

    // Must stay before range, which is looked up on it: members are initialised in the order of
    // declaration.
    Node& bar;
    RangeSlider& range;
    std::vector<float> changes;
};

TEST_F(RangeSliderTest, SetValueRoundsToTheStepHalvesToEvenAndShowsAutoAtTheAutoValue) {
    struct Case {
        float value;
        const char* shown;
        float position;
    };
    // The halves fit a step of 0.05: 0.125 is 2.5 steps and goes to 2 (0.10), 0.175 is 3.5 steps
    // and goes to 4 (0.20). The position is the rounded value over the range's width, so 0.10 / 2
    // = 0.05. Values outside the range keep their text.
    const Case cases[] = {
        {0.125f, "0.10", 0.05f}, {0.175f, "0.20", 0.1f}, {1.0f, "auto", 0.5f},
        {1.52f, "1.50", 0.75f},  {-3.0f, "-3.00", 0.0f}, {7.0f, "7.00", 1.0f}, // the slider stops at its ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        range.SetValue(c.value);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_FLOAT_EQ(slider().normalizedValue(), c.position);
    }
    EXPECT_TRUE(changes.empty()) << "setting is not a change by the player";
}

TEST_F(RangeSliderTest, MovingTheSliderSignalsTheRoundedValue) {
    slider().SetNormalizedValue(0.31f); // 0.62 in the range
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0], 0.6f);
    EXPECT_EQ(Shown(), "0.60");
    // Halfway from 0 to 2 is the auto value 1: the text turns into a word, but the signal still
    // carries the number.
    slider().SetNormalizedValue(0.5f);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], 1.0f);
    EXPECT_EQ(Shown(), "auto");
}

TEST(RangeSliderFields, RefusesWhatWouldDivideByZeroOrCannotBeShown) {
    Node node;
    Slider& slider = node.AddWidget<Slider>();
    Text& text = node.AddWidget<Text>();
    struct Case {
        const char* what;
        RangeSlider::Fields fields;
    };
    // Gives a fresh set with both widgets filled in, so that each case below spoils a single
    // field.
    auto fields = [&] {
        RangeSlider::Fields f;
        f.slider = &slider;
        f.valueText = &text;
        return f;
    };
    std::vector<Case> cases;
    cases.push_back({"empty range", fields()});
    cases.back().fields.range = {1.0f, 1.0f};
    cases.push_back({"zero step", fields()});
    cases.back().fields.round = 0.0f;
    cases.push_back({"format", fields()});
    cases.back().fields.format = "#.##";
    cases.push_back({"no slider", fields()});
    cases.back().fields.slider = nullptr;
    for (const Case& c : cases) EXPECT_THROW(RangeSlider{c.fields}, std::invalid_argument) << c.what;
}

} // namespace
