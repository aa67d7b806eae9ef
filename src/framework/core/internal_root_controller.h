#pragma once
// The invisible root of a context's controller tree. Each context makes exactly one; it has no
// behaviour of its own and, unlike every other controller, is not released from the container
// when disposed.

#include "framework/core/controller.h"

namespace Tavix::Essence {

class InternalRootController final : public Controller<> {
    TAVIX_BASE(InternalRootController, Controller<>)

public:
    InternalRootController() : Controller<>(RootTag{}) {}
};

} // namespace Tavix::Essence
