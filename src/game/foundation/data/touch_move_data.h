#pragma once

#include "platform/math/vector3.h"

namespace Game::DataTypes {

/// A moving finger (or pressed mouse): where it is and how far it moved since the last report,
/// both in screen pixels with z = 0.
struct TouchMoveData {
    Platform::Vector3 Position;
    Platform::Vector3 Delta;

    TouchMoveData() = default;
    TouchMoveData(Platform::Vector3 position, Platform::Vector3 delta)
        : Position(position), Delta(delta) {}
};

} // namespace Game::DataTypes
