#pragma once
// Alpha animations on real time and alpha edits of lines and trails. Targets are anything with
// GetAlpha/SetAlpha (alpha_target.h), so reading and replacing a single alpha is the target's
// own call; this adds what is built on it. Targets must outlive the sequences that animate them.

#include "framework/tweens/alpha_target.h"
#include "framework/tweens/frame_tween.h"
#include "platform/sequences/routine.h"

namespace Tavix::Animation::AlphaExtensions {

/// Sets the alpha to startValue when started, then each frame (the first in the frame it
/// starts) to start + (elapsed / time) × (end − start), unclamped, until elapsed reaches time.
/// A time of 0 or less sets endValue at once.
template <AlphaTarget Target>
Platform::Routine TweenAlpha(Target& target, float startValue, float endValue, float time) {
    return Detail::FrameTween(
        time, TweenClock::Unscaled, Detail::Progress::Unclamped,
        [&target, startValue, endValue](float r) { target.SetAlpha(startValue + r * (endValue - startValue)); },
        [&target, startValue] { target.SetAlpha(startValue); });
}

/// Replaces the alpha of the line's start colour, keeping red, green and blue.
template <StartEndColorTarget Line>
void SetStartAlpha(Line& line, float value) {
    line.SetStartColor(Platform::Color(line.GetStartColor()).WithAlpha(value));
}

/// Replaces the alpha of the line's end colour, keeping red, green and blue.
template <StartEndColorTarget Line>
void SetEndAlpha(Line& line, float value) {
    line.SetEndColor(Platform::Color(line.GetEndColor()).WithAlpha(value));
}

} // namespace Tavix::Animation::AlphaExtensions
