#pragma once
// The snap steps of the drawing grid: a snap button cycles Full -> Half -> Quart -> Full.

namespace LevelEditor::Constants {

struct EditorSnap {
    static constexpr float Full = 1.0f;
    static constexpr float Half = 0.5f;
    static constexpr float Quart = 0.25f;

    /// Full gives Half, Half gives Quart, any other value gives Full (exact comparisons).
    static constexpr float GetNextValue(float value) {
        if (value == Full) return Half;
        if (value == Half) return Quart;
        return Full;
    }
};

} // namespace LevelEditor::Constants
