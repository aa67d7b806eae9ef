#pragma once
// JSON forms of the math value types, as designers write them:
//   Vector2/Vector3: [x, y(, z)] or {"x": .., "y": .., "z": ..}
//   Quaternion: Euler angles in degrees [x, y, z], or {"x": .., "y": .., "z": .., "w": ..}
//   Color: "#RRGGBB", "#RRGGBBAA", or [r, g, b(, a)] with components in 0–1
// A value of another shape throws std::invalid_argument saying what was expected.

#include <nlohmann/json.hpp>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Platform {

void from_json(const nlohmann::json& json, Vector2& value);
void from_json(const nlohmann::json& json, Vector3& value);
void from_json(const nlohmann::json& json, Quaternion& value);
void from_json(const nlohmann::json& json, Color& value);

void to_json(nlohmann::json& json, const Vector2& value);
void to_json(nlohmann::json& json, const Vector3& value);
void to_json(nlohmann::json& json, const Quaternion& value);
void to_json(nlohmann::json& json, const Color& value);

} // namespace Platform
