#pragma once
// The editor's enumerations, stored (tool index) and compared as their 32-bit values.

#include <cstdint>

namespace LevelEditor::Constants {

/// The active drawing tool; its value is the index of its toolbar button.
enum class EditorTool : std::int32_t { Cursor = 0, Erase = 1, Gem = 2, Mob = 3, Key = 4, Lava = 5 };

/// What a cell of a road's grid holds.
enum class EditorObjectType : std::int32_t { None = 0, Mob = 1, Gem = 2, Key = 3, Lava = 4 };

/// The kind of segment the insert popup makes.
enum class EditorSegmentType : std::int32_t { Road = 0, Circle = 1, Fork = 2 };

/// The editor's four cameras.
enum class EditorCameraType : std::int32_t { Navigator = 0, Top = 1, Front = 2, Perspective = 3 };

inline constexpr std::int32_t EditorToolCount = 6;

} // namespace LevelEditor::Constants
