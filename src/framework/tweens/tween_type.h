#pragma once

namespace Plugins::Engine::Tweens {

/// The shape a pooled Tween gives its ratio r (the share of its time that has passed).
enum class TweenType {
    Linear = 0,     ///< r
    QuadOut = 1,    ///< r² (the square of linear progress)
    Sin = 2,        ///< sin(r·π): out and back
    FadingSin = 3,  ///< (1 − r)·sin(r·π): out and back, fading
};

} // namespace Plugins::Engine::Tweens
