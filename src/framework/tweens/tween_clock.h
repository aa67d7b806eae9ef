#pragma once

namespace Tavix::Animation {

/// Which time a timed animation follows: game time (scaled by the time scale, so slow motion
/// slows it and a scale of 0 stops it) or unscaled real time.
enum class TweenClock { Game, Unscaled };

/// Seconds of this frame on that clock.
float FrameDelta(TweenClock clock);

} // namespace Tavix::Animation
