/*
 * Builds the what() text of both settings faults before their arguments are moved into the fields,
 * since base classes are initialised first.
 */
#include "game/foundation/settings/settings_error.h"

#include <utility>

namespace Game::Configs {

SettingsError::SettingsError(std::string file, std::string field, const std::string& detail)
    : std::runtime_error(file + ": " + detail), _file(std::move(file)), _field(std::move(field)) {}

FieldError::FieldError(std::string field, const std::string& detail)
    : std::runtime_error(detail), _field(std::move(field)) {}

} // namespace Game::Configs
