#pragma once
// The catalogue of the editor's events, in declaration order. Delivery is synchronous and walks
// the controller tree depth first; road and platform controllers are children of the level
// controller in level order and each lava controller a child of its road, so SaveLevel reaches
// the level controller, then the segments in level order (each road before its lava), then the
// level file controller, which writes the result to disk.

#include "editor/constants/editor_types.h"
#include "editor/data/editor_records.h"
#include "framework/core/tavix_event.h"
#include "framework/core/typed_events.h"
#include "game/foundation/data/editor_level_data.h"

namespace LevelEditor::Constants {

struct EditorEvents {
    EditorEvents() = delete;

    template <class... T>
    using TavixEvent = Tavix::Essence::TavixEvent<T...>;

    /// Play-testing: the toolbar's play button and Space (not simulating); Space while simulating.
    inline static const TavixEvent<> StartSimulation;
    inline static const TavixEvent<> SimulationStarted;
    inline static const TavixEvent<> StopSimulation;
    /// The toolbar opens the popups; the save popup runs the action (if any) after saving.
    inline static const TavixEvent<> NewLevelDialog;
    inline static const TavixEvent<> OpenLevelDialog;
    inline static const Game::Constants::ActionEvent SaveLevelDialog;
    /// Every road and platform removes itself.
    inline static const TavixEvent<> ClearLevel;
    inline static const TavixEvent<> NewLevel;
    /// The level, then every segment, writes itself into the level data; then the file is written.
    inline static const TavixEvent<> SaveLevel;
    inline static const TavixEvent<DataTypes::EditorLevelData> LoadLevel;
    inline static const TavixEvent<> LevelLoaded;
    inline static const TavixEvent<> LevelSaved;
    /// An insert button was clicked: insert before this segment position.
    inline static const Game::Constants::IntEvent CreateSegmentDialog;
    inline static const TavixEvent<DataTypes::EditorCreateSegmentData> CreateSegment;
    inline static const TavixEvent<> SegmentCreated;
    inline static const TavixEvent<> SegmentRemoved;
    /// A road's length changed.
    inline static const TavixEvent<> SegmentChanged;
    inline static const TavixEvent<EditorTool> ToolChanged;
    inline static const TavixEvent<> LevelSizeChanged;
    inline static const TavixEvent<> SnapSettingsChanged;
    inline static const TavixEvent<DataTypes::EditorDialogData> ShowDialog;
};

} // namespace LevelEditor::Constants
