#pragma once

#include "platform/math/matrix4x4.h"

namespace Platform {

/// True when the transform's linear part has a negative determinant (an odd number of negative
/// scales): it mirrors, and triangles it places are wound the other way round.
inline bool IsMirroring(const Matrix4x4& m) {
    float determinant = m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
                        m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
                        m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
    return determinant < 0.0f;
}

} // namespace Platform
