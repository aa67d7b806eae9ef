#pragma once
// Reads parsed JSON into a settings record, field by field as the record declares them
// (field.h, record_fields.h), and stops at the first fault with a FieldError that names the
// field by its stored path.
//
// Stored forms: bool as a boolean; integers as JSON integers within the member's range;
// float/double as any finite number within the member's range; enumerations as the integer of
// a member; std::string as a string; std::vector as an array (std::vector<std::unique_ptr<T>>
// for records that others point to, so that their addresses never move); std::array<T, N> as an
// array of exactly N elements; records as objects holding exactly their declared fields.

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/values/enum_extensions.h"
#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"
#include "game/foundation/settings/record_fields.h"

namespace Game::Configs::Detail {

using Json = nlohmann::json;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOwnedList : std::false_type {};
template <class T, class D, class A>
struct IsOwnedList<std::vector<std::unique_ptr<T, D>, A>> : std::true_type {};

template <class T>
struct IsFixedArray : std::false_type {};
template <class T, std::size_t N>
struct IsFixedArray<std::array<T, N>> : std::true_type {};

/// Both sets of rules at once: the stricter limit of each kind.
NumberRules Combine(const NumberRules& outer, const NumberRules& inner);
/// Throws when `value` breaks one of `rules`.
void CheckNumber(double value, const NumberRules& rules, const FieldPath& path);
[[noreturn]] void WrongKind(const FieldPath& path, std::string_view expected, const Json& found);
std::int64_t ReadInteger(const Json& json, const FieldPath& path, std::int64_t min,
                         std::int64_t max);
double ReadNumber(const Json& json, const FieldPath& path, double limit);
void CheckMember(std::int64_t value, std::span<const std::int64_t> members, const FieldPath& path);
/// Throws for the first key of `object` that is not among `names`.
void CheckFieldNames(const Json& object, std::span<const std::string_view> names,
                     const FieldPath& path);
void CheckElementCount(std::size_t expected, std::size_t found, const FieldPath& path);
/// True for an integer that a 64-bit signed integer holds.
bool FitsInteger(const Json& json);
/// Throws when a list holds more than `limit` elements.
void CheckMaxCount(std::size_t limit, std::size_t found, const FieldPath& path);

/// The values of E's members, found once.
template <Plugins::Tavix::Extensions::FixedEnum E>
const std::vector<std::int64_t>& MemberValues() {
    static const std::vector<std::int64_t> values = [] {
        std::vector<std::int64_t> result;
        for (E member : Plugins::Tavix::Extensions::EnumExtensions::GetEnumList<E>())
            result.push_back(static_cast<std::int64_t>(member));
        return result;
    }();
    return values;
}

template <class T>
void Read(const Json& json, T& out, FieldPath& path, const NumberRules& rules);

template <class Record, class Member>
void ReadField(const Json& object, Record& record, const FieldInfo<Record, Member>& field,
               FieldPath& path, const NumberRules& rules) {
    const FieldPath::Scope scope = path.Enter(field.Name);
    const auto found = object.find(field.Name);
    if (found == object.end()) path.Fail("is missing");
    Member& member = record.*field.Pointer;
    if (found->is_array()) CheckMaxCount(field.MaxElements.value_or(DefaultMaxCount), found->size(), path);
    Read(*found, member, path, Combine(rules, field.Numbers));
    if constexpr (requires(const Member& value) { value.empty(); }) {
        if (field.MustHoldSomething && member.empty()) path.Fail("must not be empty");
    }
}

template <SettingsRecord T>
void ReadRecord(const Json& json, T& record, FieldPath& path, const NumberRules& rules) {
    if (!json.is_object()) WrongKind(path, "an object", json);
    std::apply(
        [&](const auto&... field) {
            const std::array<std::string_view, sizeof...(field)> names{field.Name...};
            CheckFieldNames(json, names, path);
            (ReadField(json, record, field, path, rules), ...);
        },
        RecordFields<T>::Get());
    if constexpr (SelfValidating<T>) record.Validate(path);
}

template <class T>
void Read(const Json& json, T& out, FieldPath& path, const NumberRules& rules) {
    if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean()) WrongKind(path, "a boolean", json);
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        const std::int64_t value =
            ReadInteger(json, path, std::numeric_limits<Underlying>::min(),
                        static_cast<std::int64_t>(std::numeric_limits<Underlying>::max()));
        CheckMember(value, MemberValues<T>(), path);
        out = static_cast<T>(static_cast<Underlying>(value));
    } else if constexpr (std::integral<T>) {
        static_assert(sizeof(T) <= sizeof(std::int64_t) &&
                          (std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t)),
                      "stored integers are at most 64-bit signed or 32-bit unsigned");
        constexpr auto Limit = static_cast<std::int64_t>(DefaultNumberLimit);
        // The field's own limits speak first: "WallCols must be <= 32" says more than the range
        // every number keeps to.
        if (FitsInteger(json)) CheckNumber(json.get<double>(), rules, path);
        const std::int64_t value =
            ReadInteger(json, path, std::max<std::int64_t>(std::numeric_limits<T>::min(), -Limit),
                        std::min(static_cast<std::int64_t>(std::numeric_limits<T>::max()), Limit));
        CheckNumber(static_cast<double>(value), rules, path);
        out = static_cast<T>(value);
    } else if constexpr (std::floating_point<T>) {
        if (json.is_number() && std::isfinite(json.get<double>())) CheckNumber(json.get<double>(), rules, path);
        const double value =
            ReadNumber(json, path, std::min(static_cast<double>(std::numeric_limits<T>::max()), DefaultNumberLimit));
        // The rules hold for the value as the member keeps it: 1e-50 is above 0 as a double but
        // 0 as a float.
        const T stored = static_cast<T>(value);
        CheckNumber(static_cast<double>(stored), rules, path);
        out = stored;
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.is_string()) WrongKind(path, "a string", json);
        out = json.get<std::string>();
    } else if constexpr (IsOwnedList<T>::value) {
        using Element = typename T::value_type::element_type;
        if (!json.is_array()) WrongKind(path, "an array", json);
        out.clear();
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const FieldPath::Scope scope = path.EnterIndex(i);
            auto element = std::make_unique<Element>();
            Read(json[i], *element, path, rules);
            out.push_back(std::move(element));
        }
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        if (!json.is_array()) WrongKind(path, "an array", json);
        out.clear();
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const FieldPath::Scope scope = path.EnterIndex(i);
            Element element{};
            Read(json[i], element, path, rules);
            out.push_back(std::move(element));
        }
    } else if constexpr (IsFixedArray<T>::value) {
        if (!json.is_array()) WrongKind(path, "an array", json);
        CheckElementCount(out.size(), json.size(), path);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const FieldPath::Scope scope = path.EnterIndex(i);
            Read(json[i], out[i], path, rules);
        }
    } else if constexpr (SettingsRecord<T>) {
        ReadRecord(json, out, path, rules);
    } else {
        static_assert(SettingsRecord<T>, "this type has no stored form: declare its Fields()");
    }
}

} // namespace Game::Configs::Detail

namespace Game::Configs {

/// Reads `json` into `record`; throws FieldError at the first fault.
template <SettingsRecord T>
void ReadSettings(const nlohmann::json& json, T& record) {
    FieldPath path;
    Detail::ReadRecord(json, record, path, NumberRules{});
}

/// A new record read from `json`; throws FieldError at the first fault.
template <SettingsRecord T>
T ReadSettings(const nlohmann::json& json) {
    T record{};
    ReadSettings(json, record);
    return record;
}

} // namespace Game::Configs
