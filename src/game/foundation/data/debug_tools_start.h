#pragma once
// Which development tool a development run opens at its start (`runner --dev --show panel`),
// for a developer who wants it at once and for pictures of the tools.

#include <cstdint>

namespace Game::DataTypes {

enum class DebugToolsStart : std::int32_t { None, Panel, Console };

/// The gameplay context's binding of the choice.
struct DebugToolsStartData {
    DebugToolsStart Tool = DebugToolsStart::None;
};

} // namespace Game::DataTypes
