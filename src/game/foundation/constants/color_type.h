#pragma once
// The three character colours. Mobs, painters and the hero each carry one; the colour settings
// give their visible colours. Stored as their 32-bit values.

#include <cstdint>

#include "framework/core/tavix_event.h"

namespace Game::Constants {

enum class ColorType : std::int32_t { First = 0, Second = 1, Third = 2 };

/// Carries a character colour (of a painter reached, of a mob collected).
using ColorEvent = Tavix::Essence::TavixEvent<ColorType>;

} // namespace Game::Constants
