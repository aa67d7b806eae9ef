#include "game/foundation/data/player_state_storage.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/values/json_text_writer.h"
#include "framework/values/storage_util.h"
#include "platform/log.h"
#include "platform/storage/current_store.h"

namespace Game::Services {
namespace {

using DataTypes::PlayerStateData;
using Json = nlohmann::ordered_json;

std::string Describe(const Json& value) {
    if (value.is_primitive()) return value.dump();
    return std::string("a JSON ") + value.type_name();
}

bool IsInt32(const Json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
    }
    return false;
}

void Warn(const std::string& text) {
    Platform::Log::Warning("Stored record \"" + std::string(PlayerStateData::PlayerStateKey) + "\": " + text);
}

// Takes one stored field into `state`: a value of the wrong kind leaves the field as it is, a
// value out of the field's limits is brought to the nearest limit; both with a warning naming it.
template <class Member>
bool MergeField(const Json& stored, const Configs::FieldInfo<PlayerStateData, Member>& field,
                PlayerStateData& state) {
    const auto found = stored.find(std::string(field.Name));
    if (found == stored.end()) return false;
    Member& current = state.*field.Pointer;
    const std::string name(field.Name);
    if constexpr (std::same_as<Member, bool>) {
        if (!found->is_boolean()) {
            Warn(name + " must be true or false, not " + Describe(*found) + "; " + (current ? "true" : "false") +
                 " is used instead.");
            return false;
        }
        current = found->template get<bool>();
    } else {
        static_assert(std::same_as<Member, std::int32_t>, "stored player fields are bool or int32");
        if (!IsInt32(*found)) {
            Warn(name + " must be a 32-bit integer, not " + Describe(*found) + "; " + std::to_string(current) +
                 " is used instead.");
            return false;
        }
        std::int32_t value = found->template get<std::int32_t>();
        if (field.Numbers.AtLeast && value < *field.Numbers.AtLeast) {
            const auto lowest = static_cast<std::int32_t>(*field.Numbers.AtLeast);
            Warn(name + " " + std::to_string(value) + " is below " + std::to_string(lowest) + "; " +
                 std::to_string(lowest) + " is used instead.");
            value = lowest;
        }
        if (field.Numbers.AtMost && value > *field.Numbers.AtMost) {
            const auto highest = static_cast<std::int32_t>(*field.Numbers.AtMost);
            Warn(name + " " + std::to_string(value) + " is above " + std::to_string(highest) + "; " +
                 std::to_string(highest) + " is used instead.");
            value = highest;
        }
        current = value;
    }
    return true;
}

// True when the store holds exactly `text` as the record; false also when it cannot be read.
bool StoreHolds(const std::string& text) {
    try {
        return Platform::CurrentKeyValueStore().HoldsString(PlayerStateData::PlayerStateKey, text);
    } catch (const Platform::StorageError&) {
        return false;
    }
}

bool IsStoredField(const std::string& name) {
    return std::apply([&](const auto&... field) { return ((field.Name == name) || ...); },
                      PlayerStateData::StoredFields());
}

} // namespace

bool LoadPlayerState(PlayerStateData& state) {
    const std::optional<Json> stored = StorageUtil::LoadObject(PlayerStateData::PlayerStateKey);
    if (!stored) return false;
    const bool anyRead = std::apply(
        [&](const auto&... field) { return (MergeField(*stored, field, state) | ... | false); },
        PlayerStateData::StoredFields());
    return anyRead;
}

void SavePlayerState(const PlayerStateData& state) {
    // The text saved last on this thread and the stored members it carried that this version
    // does not know (a newer version's), each as its name and its JSON text. While the store
    // still holds that text, those members are known without reading the record again, so a
    // save allocates nothing once the texts have grown to their size.
    struct LastSave {
        bool made = false;
        std::string text;
        std::vector<std::pair<std::string, std::string>> unknownMembers;
    };
    thread_local LastSave last;
    if (!last.made || !StoreHolds(last.text)) {
        last.unknownMembers.clear();
        if (const std::optional<Json> stored = StorageUtil::LoadObject(PlayerStateData::PlayerStateKey)) {
            for (const auto& [name, value] : stored->items())
                if (!IsStoredField(name))
                    last.unknownMembers.emplace_back(name, value.dump(-1, ' ', false, Json::error_handler_t::replace));
        }
    }
    JsonTextWriter record(last.text);
    record.BeginObject();
    std::apply([&](const auto&... field) { (record.Member(field.Name, state.*field.Pointer), ...); },
               PlayerStateData::StoredFields());
    for (const auto& [name, value] : last.unknownMembers) {
        record.Key(name);
        record.RawValue(value);
    }
    record.EndObject();
    last.made = true;
    StorageUtil::SaveText(PlayerStateData::PlayerStateKey, last.text);
}

} // namespace Game::Services
