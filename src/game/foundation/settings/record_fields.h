#pragma once
// Which types are settings records and what their stored fields are. A type is a record when it
// declares `static Fields()` (see field.h) or when RecordFields is specialised for it, which is
// how the engine's and framework's value types below are described without changing them.
//
// A record may also check itself once its fields are read:
//     void Validate(const Game::Configs::FieldPath& path) const;
// reporting through path.FailAt / path.RejectAt with paths relative to the record.

#include <tuple>

#include "framework/values/ranges.h"
#include "game/foundation/settings/field.h"
#include "game/foundation/settings/field_path.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Game::Configs {

template <class T>
struct RecordFields {};

template <class T>
requires requires { T::Fields(); }
struct RecordFields<T> {
    static constexpr auto Get() { return T::Fields(); }
};

template <>
struct RecordFields<Platform::Vector2> {
    static constexpr auto Get() {
        return std::tuple{Field("x", &Platform::Vector2::x), Field("y", &Platform::Vector2::y)};
    }
};

template <>
struct RecordFields<Platform::Vector3> {
    static constexpr auto Get() {
        return std::tuple{Field("x", &Platform::Vector3::x), Field("y", &Platform::Vector3::y),
                          Field("z", &Platform::Vector3::z)};
    }
};

template <>
struct RecordFields<Platform::Color> {
    static constexpr auto Get() {
        return std::tuple{Field("r", &Platform::Color::r), Field("g", &Platform::Color::g),
                          Field("b", &Platform::Color::b), Field("a", &Platform::Color::a)};
    }
};

template <>
struct RecordFields<Plugins::Tavix::DataTypes::FloatRange> {
    using Range = Plugins::Tavix::DataTypes::FloatRange;
    static constexpr auto Get() {
        return std::tuple{Field("Min", &Range::Min), Field("Max", &Range::Max)};
    }
};

template <>
struct RecordFields<Plugins::Tavix::DataTypes::IntRange> {
    using Range = Plugins::Tavix::DataTypes::IntRange;
    static constexpr auto Get() {
        return std::tuple{Field("Min", &Range::Min), Field("Max", &Range::Max)};
    }
};

/// A type whose stored fields are known.
template <class T>
concept SettingsRecord = requires {
    RecordFields<T>::Get();
};

/// A record with its own check after reading.
template <class T>
concept SelfValidating = requires(const T& record, const FieldPath& path) {
    record.Validate(path);
};

} // namespace Game::Configs
