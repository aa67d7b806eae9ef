#pragma once

#include "platform/ui/widget.h"

namespace Platform::Ui {

/// Shows and hits the node's children only inside the node's rectangle (its screen bounds
/// when rotated).
class RectMask final : public Widget {
public:
    bool clipsChildren() const override { return true; }
};

} // namespace Platform::Ui
