/*
 * Rejects a fractional GridCellsX, which the range in Fields lets through: 5.5 floors to 5 and
 * fails.
 */
#include "game/foundation/configs/build_level_settings.h"

#include <cmath>
#include <string>

namespace Game::Configs {

void BuildLevelSettings::Validate(const FieldPath& path) const {
    if (std::floor(GridCellsX) != GridCellsX)
        path.FailAt("GridCellsX", "must be a whole number of columns, not " + std::to_string(GridCellsX));
}

} // namespace Game::Configs
