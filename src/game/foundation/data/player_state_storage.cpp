#include "game/foundation/data/player_state_storage.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>

#include "framework/values/storage_util.h"
#include "platform/log.h"

namespace Game::Services {
namespace {

using DataTypes::PlayerStateData;
using Json = nlohmann::json;

std::string Describe(const Json& value) {
    if (value.is_primitive() && !value.is_string()) return value.dump();
    return std::string("a JSON ") + value.type_name();
}

bool IsInt32(const Json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<std::int32_t>::min() &&
               number <= std::numeric_limits<std::int32_t>::max();
    }
    return false;
}

// Throws when the stored object holds `field` with a value of the wrong kind.
template <class Member>
void CheckKind(const Json& stored, const Configs::FieldInfo<PlayerStateData, Member>& field) {
    const auto found = stored.find(std::string(field.Name));
    if (found == stored.end()) return;
    if constexpr (std::same_as<Member, bool>) {
        if (!found->is_boolean())
            throw std::invalid_argument(std::string(field.Name) + " must be true or false, not " +
                                        Describe(*found));
    } else {
        static_assert(std::same_as<Member, std::int32_t>, "stored player fields are bool or int32");
        if (!IsInt32(*found))
            throw std::invalid_argument(std::string(field.Name) + " must be a 32-bit integer, not " +
                                        Describe(*found));
    }
}

// A stored record as read: the JSON object, its known fields checked for their kind.
struct StoredPlayerState {
    Json Fields;
};

// Found by StorageUtil::LoadData; whatever it throws makes the stored text unreadable.
void from_json(const Json& json, StoredPlayerState& stored) {
    if (!json.is_object())
        throw std::invalid_argument("the record must be a JSON object, not " + Describe(json));
    std::apply([&](const auto&... field) { (CheckKind(json, field), ...); },
               PlayerStateData::StoredFields());
    stored.Fields = json;
}

void WarnClamped(std::string_view name, std::int32_t stored, std::int32_t used) {
    Platform::Log::Warning("Stored record \"" + std::string(PlayerStateData::PlayerStateKey) +
                           "\": " + std::string(name) + " " + std::to_string(stored) +
                           (stored < used ? " is below " : " is above ") + std::to_string(used) + "; " +
                           std::to_string(used) + " is used instead.");
}

template <class Member>
void MergeField(const Json& stored, const Configs::FieldInfo<PlayerStateData, Member>& field,
                PlayerStateData& state) {
    const auto found = stored.find(std::string(field.Name));
    if (found == stored.end()) return;
    Member value = found->template get<Member>();
    if constexpr (std::same_as<Member, std::int32_t>) {
        if (field.Numbers.AtLeast && value < *field.Numbers.AtLeast) {
            const auto lowest = static_cast<std::int32_t>(*field.Numbers.AtLeast);
            WarnClamped(field.Name, value, lowest);
            value = lowest;
        }
        if (field.Numbers.AtMost && value > *field.Numbers.AtMost) {
            const auto highest = static_cast<std::int32_t>(*field.Numbers.AtMost);
            WarnClamped(field.Name, value, highest);
            value = highest;
        }
    }
    state.*field.Pointer = value;
}

} // namespace

bool LoadPlayerState(PlayerStateData& state) {
    const auto stored = StorageUtil::LoadData<StoredPlayerState>(PlayerStateData::PlayerStateKey);
    if (!stored) return false;
    std::apply([&](const auto&... field) { (MergeField(stored->Fields, field, state), ...); },
               PlayerStateData::StoredFields());
    return true;
}

void SavePlayerState(const PlayerStateData& state) {
    StorageUtil::SaveData(state, PlayerStateData::PlayerStateKey);
}

} // namespace Game::Services
