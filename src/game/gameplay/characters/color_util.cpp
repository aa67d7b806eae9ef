/*
 * Looks up a character colour in the designer settings at each call, so a changed setting shows at
 * the next lookup.
 */
#include "game/gameplay/characters/color_util.h"

namespace Game::Services {

Platform::Color ColorUtil::GetColorValue(Constants::ColorType color) const {
    switch (color) {
    case Constants::ColorType::First: return _settings.MobColorA;
    case Constants::ColorType::Second: return _settings.MobColorB;
    case Constants::ColorType::Third: return _settings.MobColorC;
    }
    return Platform::Color::clear();
}

} // namespace Game::Services
