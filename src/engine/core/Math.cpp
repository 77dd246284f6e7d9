/*
 * Implements the larger operations on scalars, vectors, colours, quaternions and matrices. Angles
 * enter and leave in degrees and are halved in radians to build quaternions. RotationMatrix is the
 * shared bridge from a quaternion to matrix form, used both to read Euler angles back and to build
 * TRS matrices. Matrices act on column vectors, so in a product the right-hand factor applies
 * first, as it does for quaternions.
 */
#include "engine/core/Math.h"

#include <cctype>
#include <cstring>

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    // The floor keeps the division below from blowing up when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x for x >= 0 without calling the library: x = 1 gives 1 / 2.715, about
    // 0.368.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the distance still to cover, which limits the speed. With current 0, target 10,
    // maxSpeed 2 and smoothTime 1, change goes from -10 to -2 and the working target becomes 2.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        // output now equals originalTo, so the velocity becomes 0; the test on deltaTime avoids 0
        // / 0.
        currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 d = target - current;
    const float dist = d.magnitude();
    // Returning the target itself avoids rounding drift on arrival. The zero test matters when
    // maxDistanceDelta is negative, where the first test would let a zero distance through to the
    // division. From (0, 0) to (3, 4) with a step of 1 the result is (0.6, 0.8).
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + d / dist * maxDistanceDelta;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 d = target - current;
    const float dist = d.magnitude();
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + d / dist * maxDistanceDelta;
}

// Each axis is damped separately, so maxSpeed limits each component and not the length of the
// combined movement.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    return {Mathf::SmoothDamp(current.x, target.x, currentVelocity.x, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.y, target.y, currentVelocity.y, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.z, target.z, currentVelocity.z, smoothTime, deltaTime, maxSpeed)};
}

// Takes six or eight hex digits after an optional single '#'. `out` is written only once every
// digit has been accepted.
bool Color::TryParseHtml(const char* text, Color& out) {
    if (text == nullptr) return false;
    if (*text == '#') ++text;
    const std::size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    // Alpha stays 255 when only six digits are given.
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < n; i += 2) {
        unsigned byte = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const int c = std::tolower(static_cast<unsigned char>(text[i + k]));
            int d;
            if (c >= '0' && c <= '9') {
                d = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                d = c - 'a' + 10;
            } else {
                return false;
            }
            // "80" gives 8, then 8 * 16 + 0 = 128.
            byte = byte * 16 + static_cast<unsigned>(d);
        }
        v[i / 2] = byte;
    }
    out = FromBytes(static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2]),
                    static_cast<std::uint8_t>(v[3]));
    return true;
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;  // z first, then x, then y
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    const Vector3 n = axis.normalized();
    // An axis without a direction cannot define a turn, so the result is no rotation.
    if (n.sqrMagnitude() == 0.0f) return identity();
    const float h = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    // Also avoids dividing by a length that is zero or nearly so.
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float cosom = Dot(a, b);
    // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
    if (cosom < 0.0f) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0, s1;
    // For nearly equal rotations sin(omega) approaches 0 and the division loses precision, so
    // plain linear weights are used; the final normalisation restores unit length.
    if (cosom > 0.9995f) {
        s0 = 1.0f - t;
        s1 = t;
    } else {
        const float omega = std::acos(cosom);
        const float sinom = std::sin(omega);
        s0 = std::sin((1.0f - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    }
    return Quaternion{a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1}.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, and the cap keeps rounding above 1 from making
    // acos return NaN.
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Near 1, acos magnifies rounding errors, so angles below about 0.16 degrees are reported as
    // 0.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

namespace {
// Rotation matrix rows of a unit quaternion.
void RotationMatrix(const Quaternion& q, float r[3][3]) {
    // These formulas hold only for unit length, which is why both callers normalise first. Indices
    // are row, then column.
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r[0][0] = 1 - 2 * (yy + zz);
    r[0][1] = 2 * (xy - wz);
    r[0][2] = 2 * (xz + wy);
    r[1][0] = 2 * (xy + wz);
    r[1][1] = 1 - 2 * (xx + zz);
    r[1][2] = 2 * (yz - wx);
    r[2][0] = 2 * (xz - wy);
    r[2][1] = 2 * (yz + wx);
    r[2][2] = 1 - 2 * (xx + yy);
}

float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    // fmod keeps the sign of its input: -450 gives -90, then 270.
    if (d < 0.0f) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
    float r[3][3];
    RotationMatrix(normalized(), r);
    // With the rotation order used by Euler, this element is minus the sine of the x angle.
    // Rounding can push it slightly outside asin's domain.
    const float sx = Mathf::Clamp(-r[1][2], -1.0f, 1.0f);
    float ex = std::asin(sx), ey, ez;
    // Away from the poles the cosine of x is positive and cancels inside each atan2.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(r[0][2], r[2][2]);
        ez = std::atan2(r[1][0], r[1][1]);
    } else {
        // With x at +90 or -90 degrees, y and z turn about the same axis and only their
        // combination is known. z is set to 0 and y takes it all: Euler(90, 50, 20) reads back as
        // about (90, 30, 0).
        ez = 0.0f;
        ey = sx > 0.0f ? std::atan2(r[0][1], r[0][0]) : std::atan2(-r[0][1], r[0][0]);
    }
    // Negative angles come back wrapped, so an x of -30 is returned as 330.
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v' = v + 2w(u x v) + 2u x (u x v)
    const Vector3 u{q.x, q.y, q.z};
    // Carries the factor 2 shared by both terms. The formula expects a unit quaternion, and q is
    // not normalised here.
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    float r[3][3];
    RotationMatrix(q.normalized(), r);
    // The loop and the translation fill the top three rows only; the bottom row keeps its
    // default-constructed values.
    Matrix4x4 out;
    for (int row = 0; row < 3; ++row) {
        // Scaling the columns of the rotation means that scale applies first, then rotation, then
        // translation.
        out(row, 0) = r[row][0] * s.x;
        out(row, 1) = r[row][1] * s.y;
        out(row, 2) = r[row][2] * s.z;
    }
    out(0, 3) = t.x;
    out(1, 3) = t.y;
    out(2, 3) = t.z;
    return out;
}

// Adds the translation column and ignores the bottom row, which is enough for affine matrices.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const auto& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const auto& a = *this;
    Vector3 r = MultiplyPoint3x4(p);
    const float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    // The perspective divide: w = 2 halves the result. When w is 0 the point is returned
    // undivided.
    if (w != 0.0f && w != 1.0f) r = r / w;
    return r;
}

// Leaves out the translation column, since moving the origin does not change a direction.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const auto& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a(r, k) * b(k, c);
            out(r, c) = s;
        }
    }
    return out;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion on the flat column-major array.
    const float* m0 = &m[0][0];
    float inv[16];
    // inv collects signed 3x3 determinants, already transposed, so that dividing them all by the
    // determinant gives the inverse.
    inv[0] = m0[5] * m0[10] * m0[15] - m0[5] * m0[11] * m0[14] - m0[9] * m0[6] * m0[15] + m0[9] * m0[7] * m0[14] +
             m0[13] * m0[6] * m0[11] - m0[13] * m0[7] * m0[10];
    inv[4] = -m0[4] * m0[10] * m0[15] + m0[4] * m0[11] * m0[14] + m0[8] * m0[6] * m0[15] - m0[8] * m0[7] * m0[14] -
             m0[12] * m0[6] * m0[11] + m0[12] * m0[7] * m0[10];
    inv[8] = m0[4] * m0[9] * m0[15] - m0[4] * m0[11] * m0[13] - m0[8] * m0[5] * m0[15] + m0[8] * m0[7] * m0[13] +
             m0[12] * m0[5] * m0[11] - m0[12] * m0[7] * m0[9];
    inv[12] = -m0[4] * m0[9] * m0[14] + m0[4] * m0[10] * m0[13] + m0[8] * m0[5] * m0[14] - m0[8] * m0[6] * m0[13] -
              m0[12] * m0[5] * m0[10] + m0[12] * m0[6] * m0[9];
    inv[1] = -m0[1] * m0[10] * m0[15] + m0[1] * m0[11] * m0[14] + m0[9] * m0[2] * m0[15] - m0[9] * m0[3] * m0[14] -
             m0[13] * m0[2] * m0[11] + m0[13] * m0[3] * m0[10];
    inv[5] = m0[0] * m0[10] * m0[15] - m0[0] * m0[11] * m0[14] - m0[8] * m0[2] * m0[15] + m0[8] * m0[3] * m0[14] +
             m0[12] * m0[2] * m0[11] - m0[12] * m0[3] * m0[10];
    inv[9] = -m0[0] * m0[9] * m0[15] + m0[0] * m0[11] * m0[13] + m0[8] * m0[1] * m0[15] - m0[8] * m0[3] * m0[13] -
             m0[12] * m0[1] * m0[11] + m0[12] * m0[3] * m0[9];
    inv[13] = m0[0] * m0[9] * m0[14] - m0[0] * m0[10] * m0[13] - m0[8] * m0[1] * m0[14] + m0[8] * m0[2] * m0[13] +
              m0[12] * m0[1] * m0[10] - m0[12] * m0[2] * m0[9];
    inv[2] = m0[1] * m0[6] * m0[15] - m0[1] * m0[7] * m0[14] - m0[5] * m0[2] * m0[15] + m0[5] * m0[3] * m0[14] +
             m0[13] * m0[2] * m0[7] - m0[13] * m0[3] * m0[6];
    inv[6] = -m0[0] * m0[6] * m0[15] + m0[0] * m0[7] * m0[14] + m0[4] * m0[2] * m0[15] - m0[4] * m0[3] * m0[14] -
             m0[12] * m0[2] * m0[7] + m0[12] * m0[3] * m0[6];
    inv[10] = m0[0] * m0[5] * m0[15] - m0[0] * m0[7] * m0[13] - m0[4] * m0[1] * m0[15] + m0[4] * m0[3] * m0[13] +
              m0[12] * m0[1] * m0[7] - m0[12] * m0[3] * m0[5];
    inv[14] = -m0[0] * m0[5] * m0[14] + m0[0] * m0[6] * m0[13] + m0[4] * m0[1] * m0[14] - m0[4] * m0[2] * m0[13] -
              m0[12] * m0[1] * m0[6] + m0[12] * m0[2] * m0[5];
    inv[3] = -m0[1] * m0[6] * m0[11] + m0[1] * m0[7] * m0[10] + m0[5] * m0[2] * m0[11] - m0[5] * m0[3] * m0[10] -
             m0[9] * m0[2] * m0[7] + m0[9] * m0[3] * m0[6];
    inv[7] = m0[0] * m0[6] * m0[11] - m0[0] * m0[7] * m0[10] - m0[4] * m0[2] * m0[11] + m0[4] * m0[3] * m0[10] +
             m0[8] * m0[2] * m0[7] - m0[8] * m0[3] * m0[6];
    inv[11] = -m0[0] * m0[5] * m0[11] + m0[0] * m0[7] * m0[9] + m0[4] * m0[1] * m0[11] - m0[4] * m0[3] * m0[9] -
              m0[8] * m0[1] * m0[7] + m0[8] * m0[3] * m0[5];
    inv[15] = m0[0] * m0[5] * m0[10] - m0[0] * m0[6] * m0[9] - m0[4] * m0[1] * m0[10] + m0[4] * m0[2] * m0[9] +
              m0[8] * m0[1] * m0[6] - m0[8] * m0[2] * m0[5];
    // Reuses four cofactors from above. For a diagonal of 2, 2, 2, 1 it is 2 * 4 = 8, and inv[0] =
    // 4 then scales to 0.5.
    const float det = m0[0] * inv[0] + m0[1] * inv[4] + m0[2] * inv[8] + m0[3] * inv[12];
    Matrix4x4 out;
    // A matrix without a usable inverse yields a default-constructed one, so callers get no
    // separate failure signal.
    if (det == 0.0f || !std::isfinite(det)) return out;
    const float invDet = 1.0f / det;
    float* o = &out.m[0][0];
    for (int i = 0; i < 16; ++i) o[i] = inv[i] * invDet;
    return out;
}

}  // namespace engine
