/*
 * Evaluates colour and alpha as two separate key tracks that share one mode and one search,
 * EvaluateKeys. That search relies on the order and the [0, 1] range that the constructor sets up
 * through SortAndCheck, and FromJson ends in the same constructor, so loaded gradients keep the
 * same rules.
 */
#include "platform/animation/gradient.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/animation/json_cursor.h"

namespace Platform {
namespace {

// Key times lie in [0, 1], so a time outside takes the first or the last key, as the clamped
// time would, and not-a-number takes the first, as time 0 would.
template <typename Key, typename Value, typename Get>
Value EvaluateKeys(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    auto b = keys.begin();
    // Written as a negation because comparisons with not-a-number are false, which sends such a
    // time to the first key.
    if (!(time > b->time)) return get(*b);
    for (++b; b != keys.end(); ++b) {
        if (time > b->time) continue;
        // `b` is now the first key at or after `time`, which is the one Fixed mode wants.
        if (mode == GradientMode::Fixed) return get(*b);
        // The key before lies earlier than `time`, so the span is never empty.
        const Key& a = *(b - 1);
        // With keys at 0.2 and 0.6, time 0.3 gives t = 0.1 / 0.4 = 0.25, a quarter of the way from
        // `a` to `b`.
        float t = (time - a.time) / (b->time - a.time);
        return get(a) + (get(*b) - get(a)) * t;
    }
    return get(keys.back());
}

template <typename Key>
void SortAndCheck(std::vector<Key>& keys, const char* kind) {
    // The negated range test also rejects not-a-number, which would break the ordering used by the
    // sort below.
    for (const Key& key : keys)
        if (!(key.time >= 0.0f && key.time <= 1.0f))
            throw std::invalid_argument(std::string("Gradient: ") + kind + " key time must be in [0, 1]");
    // Stable, so keys with equal times keep their given order and form a hard step: of two keys at
    // 0.5, the first counts up to and at 0.5, the second just after it.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Colour arithmetic on red, green and blue only.
struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : _colorKeys(std::move(colorKeys)), _alphaKeys(std::move(alphaKeys)), _mode(mode) {
    SortAndCheck(_colorKeys, "colour");
    SortAndCheck(_alphaKeys, "alpha");
}

Gradient Gradient::FromJson(const JsonCursor& json) {
    json.ExpectOnly({"mode", "colorKeys", "alphaKeys"});
    GradientMode mode = GradientMode::Blend;
    if (auto modeJson = json.Optional("mode"))
        mode = modeJson->Choice<GradientMode>({{"blend", GradientMode::Blend}, {"fixed", GradientMode::Fixed}});
    std::vector<GradientColorKey> colorKeys;
    JsonCursor colorsJson = json["colorKeys"];
    // Stricter than the constructor, which accepts an empty colour list and then evaluates to
    // white.
    if (colorsJson.Size() == 0) colorsJson.Fail("must hold at least one key");
    for (std::size_t i = 0; i < colorsJson.Size(); ++i) {
        JsonCursor key = colorsJson.At(i);
        key.ExpectOnly({"time", "color"});
        // Alpha digits in the colour are dropped here; opacity comes from alphaKeys alone.
        colorKeys.push_back({key["color"].ColorValue().WithAlpha(1.0f), key["time"].FloatIn(0, 1)});
    }
    std::vector<GradientAlphaKey> alphaKeys;
    if (auto alphasJson = json.Optional("alphaKeys")) {
        for (std::size_t i = 0; i < alphasJson->Size(); ++i) {
            JsonCursor key = alphasJson->At(i);
            key.ExpectOnly({"time", "alpha"});
            alphaKeys.push_back({key["alpha"].FloatIn(0, 1), key["time"].FloatIn(0, 1)});
        }
    }
    return Gradient(std::move(colorKeys), std::move(alphaKeys), mode);
}

Color Gradient::Evaluate(float time) const {
    Rgb rgb = EvaluateKeys(_colorKeys, time, _mode, Rgb{1, 1, 1},
                           [](const GradientColorKey& key) { return Rgb{key.color.r, key.color.g, key.color.b}; });
    float alpha = EvaluateKeys(_alphaKeys, time, _mode, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace Platform
