/*
 * Turns a level into a scale by normalising it, running it through the curve and stretching the
 * result between 1 and a limit. The curve is built once at construction, while the model is read
 * at each call.
 */
#include "game/gameplay/characters/character_scale_util.h"

#include "platform/math/mathf.h"

namespace Game::Services {

namespace {

constexpr std::int32_t TutorialLevelNumber = 0;
constexpr float FullSize = 1.0f;
constexpr float NoGrowth = 0.0f;

} // namespace

CharacterScaleUtil::CharacterScaleUtil(const Configs::ScaleSettings& settings, const Models::GameModel& model)
    : _settings(settings), _model(model), _curve(settings.BuildScaleCurve()) {}

float CharacterScaleUtil::GetScale(std::int32_t level) const {
    if (_model.Level != TutorialLevelNumber) return GetBossScale(level);
    const std::int32_t target = _model.HeroTargetLevel;
    // The casts keep the fraction: level 5 of target 20 gives 0.25, where integer division would
    // give 0.
    const float t = target > 0 ? static_cast<float>(level) / static_cast<float>(target)
                               : (level > 0 ? FullSize : NoGrowth);
    return ScaleAt(t, _settings.MaxTutorialScale);
}

float CharacterScaleUtil::GetBossScale(std::int32_t level) const {
    return ScaleAt(static_cast<float>(level) / static_cast<float>(_settings.MaxLevel), _settings.MaxScale);
}

float CharacterScaleUtil::ScaleAt(float normalizedLevel, float maxScale) const {
    // With a limit of 3, a curve value of 0.5 gives 2; a curve that overshoots to 1.2 is held at
    // 3.
    return 1.0f + (maxScale - 1.0f) * Platform::Mathf::Clamp01(_curve.Evaluate(normalizedLevel));
}

} // namespace Game::Services
