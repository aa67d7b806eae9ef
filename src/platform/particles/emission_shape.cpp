#include "platform/particles/emission_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace Platform {
namespace {

constexpr float FullTurn = 2.0f * Mathf::PI;

Vector3 RandomUnitVector(Random& random) {
    float y = random.NextFloat(-1.0f, 1.0f);
    float azimuth = random.NextFloat(0.0f, FullTurn);
    float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return {ring * std::cos(azimuth), y, ring * std::sin(azimuth)};
}

EmissionPoint Sphere(float radius, Random& random) {
    Vector3 direction = RandomUnitVector(random);
    float distance = radius * std::cbrt(random.Value()); // uniform over the ball's volume
    return {direction * distance, direction};
}

EmissionPoint Cone(float radius, float angleDegrees, Random& random) {
    float azimuth = random.NextFloat(0.0f, FullTurn);
    float radial = std::sqrt(random.Value()); // uniform over the disc's area
    Vector3 outward{std::cos(azimuth), 0.0f, std::sin(azimuth)};
    // The tilt grows with the distance from the axis, as on a cone's mantle: the rim opens by
    // the full angle, the centre goes straight up. With no radius the spread stays the same.
    float tilt = angleDegrees * Mathf::Deg2Rad * radial;
    Vector3 direction = Vector3::up() * std::cos(tilt) + outward * std::sin(tilt);
    return {outward * (radius * radial), direction};
}

EmissionPoint Box(Vector3 size, Random& random) {
    Vector3 half = size * 0.5f;
    Vector3 position{random.NextFloat(-half.x, half.x), random.NextFloat(-half.y, half.y),
                     random.NextFloat(-half.z, half.z)};
    return {position, Vector3::up()};
}

} // namespace

EmissionPoint SampleEmissionShape(const EmissionShape& shape, Random& random) {
    switch (shape.type) {
        case EmissionShapeType::Point: return {Vector3::zero(), RandomUnitVector(random)};
        case EmissionShapeType::Sphere: return Sphere(shape.radius, random);
        case EmissionShapeType::Cone: return Cone(shape.radius, shape.angle, random);
        case EmissionShapeType::Box: return Box(shape.size, random);
    }
    return {Vector3::zero(), Vector3::up()};
}

} // namespace Platform
