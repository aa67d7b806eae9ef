/*
 * Implements the heavier float maths behind the scalar, vector, quaternion, colour and matrix
 * types. Public angles are in degrees and are converted to radians just around the trigonometric
 * calls. Quaternions and matrices meet in two private helpers: ToMatrix feeds eulerAngles and TRS,
 * while FromMatrix finishes LookRotation. Matrices act on column vectors, so in a product the
 * right-hand factor applies first. Degenerate input such as a zero axis or a singular matrix
 * mostly yields a fixed fallback, identity or zero, instead of a division by zero.
 */
#include <cmath>

#include "platform/math/color.h"
#include "platform/math/mathf.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace Platform {
namespace {

// Spring constants of the critically damped approximation of exp(-x).
constexpr float DampSecondOrder = 0.48f;
constexpr float DampThirdOrder = 0.235f;
// Lower bound of the smoothing time, which keeps omega = 2 / smoothTime finite, at most about
// 20000.
constexpr float MinSmoothTime = 0.0001f;
// Below this |dot| two rotations are treated as equal in Slerp (linear blend instead).
constexpr float SlerpLinearThreshold = 0.9995f;

// Rounding can push a dot product of unit vectors just past 1, where acos and asin return NaN;
// callers clamp with this first. A NaN argument passes through unchanged.
float ClampUnit(float v) { return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v); }

// Maps an angle to 0 up to but not including 360: -90 becomes 270. A tiny negative angle plus 360
// can round to exactly 360, which the last line turns into 0.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Rotation matrix (row, column) of a unit quaternion.
struct Rotation3 {
    float m[3][3];
};

// The columns are the rotated x, y and z axes. The formula holds only for unit length, so callers
// normalise first.
Rotation3 ToMatrix(Quaternion q) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {{{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
             {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
             {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}}};
}

// Each branch first computes the component it expects to be large, with s equal to four times that
// component, and derives the others by dividing by s. Choosing by trace and largest diagonal entry
// keeps s away from zero. A half turn about y has the diagonal (-1, 1, -1) and trace -1, so the
// third branch runs with s = 4 and gives y = 1. The matrix must be a pure rotation, without scale
// or mirroring.
Quaternion FromMatrix(const Rotation3& r) {
    const auto& m = r.m;
    float trace = m[0][0] + m[1][1] + m[2][2];
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25f * s};
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2.0f;
        q = {0.25f * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
    } else if (m[1][1] > m[2][2]) {
        float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2.0f;
        q = {(m[0][1] + m[1][0]) / s, 0.25f * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
    } else {
        float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2.0f;
        q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25f * s, (m[1][0] - m[0][1]) / s};
    }
    return q.normalized();
}

} // namespace

// Moves current towards target like a critically damped spring and returns the new value. The
// caller must keep currentVelocity between calls, since it is both read and updated here.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // Without elapsed time nothing moves and the velocity is kept; this also protects the division
    // by deltaTime below.
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::fmax(MinSmoothTime, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + DampSecondOrder * x * x + DampThirdOrder * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the target closer. With maxSpeed 10 and smoothTime 0.5 the change is
    // held to 5, so going from 0 to 100 aims at 5 for this call. The true target stays in
    // originalTarget for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides agree when the result has passed the target. From 0 to 1, an output of 1.2 gives
    // true == true and snaps to 1, while 0.8 gives true == false and is kept. Moving down from 1
    // to 0, an output of -0.2 gives false == false and snaps as well.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // The output equals the target by now, so the velocity becomes 0 and the next call starts
        // from rest.
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

// Unsigned angle in degrees, from 0 to 180. The vectors need not be unit length, as the dot
// product is divided by both lengths; if either is close to zero the result is 0.
float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < Mathf::Epsilon * Mathf::Epsilon) return 0.0f;
    return std::acos(ClampUnit(Dot(from, to) / denominator)) * Mathf::Rad2Deg;
}

namespace {

// Builds (axis * sin(half), cos(half)), as a quaternion stores half the turn: 90 degrees about y
// gives y and w of about 0.7071. An axis that is not unit length would give a quaternion that is
// not a pure rotation.
Quaternion TurnAboutUnitAxis(float degrees, Vector3 unit) {
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

} // namespace

// The axes are unit vectors already (normalising one gives it back exactly).
Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // Applied to a vector, this turns about z first, then x, then y. eulerAngles takes the angles
    // apart in the same order, so the two must change together.
    return TurnAboutUnitAxis(yDegrees, Vector3::up()) * TurnAboutUnitAxis(xDegrees, Vector3::right()) *
           TurnAboutUnitAxis(zDegrees, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 unit = axis.normalized();
    // A zero axis gives no direction to turn about, so the result is no rotation.
    if (unit == Vector3::zero()) return identity();
    return TurnAboutUnitAxis(degrees, unit);
}

// Builds an orthonormal right, up, forward basis and converts it to a quaternion. The up argument
// is only a hint: the final up vector is recomputed to be perpendicular to forward. With forward
// (0, 0, 1) and up (0, 1, 0), right is (1, 0, 0) and the result is identity.
Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r == Vector3::zero()) {
        // Forward is parallel to up: any right vector perpendicular to forward will do.
        r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::right() : Vector3::forward(), f).normalized();
        // For f = (0, 1, 0) the line above gives (0, 0, 1), and crossing f with it gives (1, 0,
        // 0), so looking straight up or down keeps right on the positive x axis.
        r = Vector3::Cross(f, r).normalized();
    }
    // Already unit length, because f and r are perpendicular unit vectors.
    Vector3 u = Vector3::Cross(f, r);
    Rotation3 m{{{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}}};
    return FromMatrix(m);
}

// Gives the shortest rotation that turns one direction into the other; the lengths of the
// arguments do not matter.
Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    float d = Vector3::Dot(a, b);
    // For opposite directions both the cross product and 1 + d vanish, so the formula below has no
    // axis. A half turn about any perpendicular axis is correct; x crossed with a supplies one, or
    // y crossed with a when a lies along x.
    if (d < -1.0f + Mathf::Epsilon) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < Mathf::Epsilon) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle); normalising turns these
    // into the sine and cosine of half the angle. At 90 degrees both are 1 and become about
    // 0.7071.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

// Interpolates at constant angular speed along the shorter arc. A t outside 0 to 1 extrapolates;
// both inputs should be unit length.
Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // A quaternion and its negation are the same rotation, so flipping b when the dot product is
    // negative avoids the long way round.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near equality sin(theta) goes to zero and the division below would lose its precision.
    if (d > SlerpLinearThreshold) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    float theta = std::acos(ClampUnit(d));
    float sinTheta = std::sin(theta);
    // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1. With a dot product of 0 and t = 0.5
    // both are about 0.7071, which keeps the result at unit length.
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Blends the components in a straight line and normalises, which is cheaper than SlerpUnclamped
// but does not turn at an even speed. The sign flip picks the shorter arc here too.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

// The absolute value treats a quaternion and its negation as equal, so the result lies between 0
// and 180. The dot product is the cosine of half the angle, hence the factor 2.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    // acos is very steep near 1, so rounding alone could report a visible angle for equal
    // rotations. Returning exactly 0 there is what RotateTowards tests for.
    return d > 1.0f - Mathf::Epsilon * 0.1f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

// With 90 degrees between the rotations and maxDegrees 30, t is 1/3; the cap at 1 prevents
// overshooting. A negative maxDegrees gives a negative t and turns away from the target. Equal
// rotations return early, before the division by the angle.
Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length < Mathf::Epsilon) return identity();
    return {x / length, y / length, z / length, w / length};
}

// Recovers angles that Euler turns back into the same rotation, each wrapped to 0 up to 360. They
// may differ from the ones originally passed in, because x comes from asin and so lies within 90
// degrees of zero before wrapping.
Vector3 Quaternion::eulerAngles() const {
    // Rotation = Ry * Rx * Rz, so m[1][2] = -sin(x).
    Rotation3 r = ToMatrix(normalized());
    const auto& m = r.m;
    float sinX = ClampUnit(-m[1][2]);
    float ex = std::asin(sinX);
    float ey, ez;
    // When x is near 90 or -90 degrees its cosine vanishes, and with it all four entries read
    // here. Only a combination of y and z is then defined, so the other branch sets z to 0 and
    // gives the whole turn to y.
    if (std::fabs(sinX) < 1.0f - Mathf::Epsilon) {
        ey = std::atan2(m[0][2], m[2][2]);
        ez = std::atan2(m[1][0], m[1][1]);
    } else {
        ey = std::atan2(-m[2][0], m[0][0]);
        ez = 0.0f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

// Splits the hue circle, where 1 is a full turn, into six sectors; in each, one channel is at
// value, one at p, and one ramps by q or t. Hue 0.5 with full saturation and value gives h = 3,
// sector 3 and the colour (0, 1, 1). Saturation and value are not clamped.
Color Color::HSVToRGB(float hue, float saturation, float value) {
    float h = Mathf::Repeat(hue, 1.0f) * 6.0f;
    // The remainder sends an h that rounds up to 6 back to sector 0.
    int sector = static_cast<int>(std::floor(h)) % 6;
    float f = h - std::floor(h);
    float p = value * (1.0f - saturation);
    float q = value * (1.0f - saturation * f);
    float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
    case 0: return {value, t, p};
    case 1: return {q, value, p};
    case 2: return {p, value, t};
    case 3: return {p, q, value};
    case 4: return {t, p, value};
    default: return {value, p, q};
    }
}

// Inverse of HSVToRGB with hue in 0 to 1. Greys have no hue and report 0, and black also reports
// saturation 0, which avoids dividing by zero.
void Color::RGBToHSV(Color color, float& hue, float& saturation, float& value) {
    float maxC = std::fmax(color.r, std::fmax(color.g, color.b));
    float minC = std::fmin(color.r, std::fmin(color.g, color.b));
    float delta = maxC - minC;
    value = maxC;
    saturation = maxC > 0.0f ? delta / maxC : 0.0f;
    if (delta <= 0.0f) {
        hue = 0.0f;
        return;
    }
    float h;
    // The exact comparison works because maxC is a copy of one of the channels. The offsets 0, 2
    // and 4 place the result in the sectors around red, green and blue.
    if (maxC == color.r) h = (color.g - color.b) / delta;
    else if (maxC == color.g) h = 2.0f + (color.b - color.r) / delta;
    else h = 4.0f + (color.r - color.g) / delta;
    // Colours between magenta and red come out negative: (1, 0, 0.5) gives h = -0.5, which wraps
    // to about 0.917.
    hue = Mathf::Repeat(h / 6.0f, 1.0f);
}

// Scales first, then rotates, then translates. Scaling column by column is the same as multiplying
// the rotation by a scale matrix on its right. The bottom row is left as a new Matrix4x4 has it.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Rotation3 r = ToMatrix(rotation.normalized());
    Matrix4x4 result;
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) result.at(row, column) = r.m[row][column] * s[column];
    result.at(0, 3) = position.x;
    result.at(1, 3) = position.y;
    result.at(2, 3) = position.z;
    return result;
}

// Maps a view volume looking down negative z to clip space with depth from -1 at zNear to 1 at
// zFar, after the division by w. The aspect must not be 0 and zNear must differ from zFar.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    Matrix4x4 result;
    result.m.fill(0.0f);
    float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    result.at(0, 0) = f / aspect;
    result.at(1, 1) = f;
    result.at(2, 2) = (zFar + zNear) / (zNear - zFar);
    result.at(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Puts -z into w, so the later division by w shrinks distant points.
    result.at(3, 2) = -1.0f;
    return result;
}

// Maps the box to -1 to 1 on each axis, looking down negative z: with left 0 and right 800, x = 0
// gives -1 and x = 800 gives 1. Opposite bounds must differ. Unlike Perspective it does not clear
// the matrix first and leaves the bottom row untouched.
Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result;
    result.at(0, 0) = 2.0f / (right - left);
    result.at(1, 1) = 2.0f / (top - bottom);
    result.at(2, 2) = -2.0f / (zFar - zNear);
    result.at(0, 3) = -(right + left) / (right - left);
    result.at(1, 3) = -(top + bottom) / (top - bottom);
    result.at(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, column);
            result.at(row, column) = sum;
        }
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) result.at(row, column) = at(column, row);
    return result;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion; exact enough for transforms and cheap enough for occasional use.
    const auto& a = m;
    // Holds the transposed cofactors, the inverse before division by the determinant. The formulas
    // work for row-wise and column-wise storage alike, because the inverse of a transpose is the
    // transpose of the inverse.
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Reuses four of the cofactors above to expand the determinant.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 result;
    // A singular matrix returns all zeros, which callers can test for. The limit is absolute, not
    // relative to the entries: a uniform scale of 0.001 has determinant 1e-9 and still inverts.
    if (std::fabs(det) < 1e-12f || !std::isfinite(det)) {
        result.m.fill(0.0f);
        return result;
    }
    for (int i = 0; i < 16; ++i) result.m[i] = inv[i] / det;
    return result;
}

// Full transform including the division by w, as projection matrices need. When w is 0 the
// undivided coordinates are returned.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    if (w == 0.0f) return {x, y, z};
    return {x / w, y / w, z / w};
}

// Skips the bottom row and the division, so it matches MultiplyPoint only when that row is (0, 0,
// 0, 1), as for a matrix without projection.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Leaves out the translation column, so directions are rotated and scaled but not moved.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

} // namespace Platform
