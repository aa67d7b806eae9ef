/*
 * Copies the player record and writes it as JSON by walking StoredFields, so a field added to that
 * list is covered by both without a change here.
 */
#include "game/foundation/data/player_state_data.h"

#include <string>

namespace Game::DataTypes {

void PlayerStateData::CopyFrom(const PlayerStateData& state) {
    std::apply([&](const auto&... field) { ((this->*field.Pointer = state.*field.Pointer), ...); },
               StoredFields());
}

void to_json(nlohmann::json& json, const PlayerStateData& state) {
    json = nlohmann::json::object();
    std::apply([&](const auto&... field) { ((json[std::string(field.Name)] = state.*field.Pointer), ...); },
               PlayerStateData::StoredFields());
}

} // namespace Game::DataTypes
