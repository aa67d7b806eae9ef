#pragma once
// UI documents: layouts (platform/ui/layout_loader.h) whose nodes may also carry the game's UI
// components, under "components" beside "widgets":
//
//   { "name": "Claim", "widgets": [ { "type": "Image" }, { "type": "Button" }, { "type": "CanvasGroup" } ],
//     "components": [ { "type": "TextButton", "_text": "Label", "_showTime": 0.25 } ],
//     "children": [ { "name": "Label", "widgets": [ { "type": "Text" } ] } ] }
//
// Component fields are the components' own names. Paths name nodes below the node carrying the
// component ("Content/Label"); "" is that node itself, and a path field left out means the node
// itself where a default is listed. Types and fields:
//   HidableComponent       _canvasGroup (CanvasGroup, default ""), _showTime >= 0
//   TextButton             the above, _button (Button, default ""), _text (Text, required),
//                          _icon (Image), _normalColor, _disabledColor
//   RewardsButton          the above, _rewardsText (Text, required), _rectTransform (default ""),
//                          _rewardsContainer
//   ToggleButton           _image (Image, default ""), _icon (Image), _button (Button, default ""),
//                          _unactiveColor, _activeColor
//   ToggleColorButton      the above, _colorImage (Image, required)
//   ToggleTextButton       the above, _text (Text, required)
//   ToggleTwoColorsButton  the above, _firstColorImage, _secondColorImage (Image, required)
//   ScreenButton           (none; the node needs a graphic pointers hit)
//   RangeSlider            _range [min, max] (required, min < max), _slider (Slider, default ""),
//                          _valueText (Text, required), _autoValue, _round > 0, _format ("0.00")
//   SafeArea               (none)
// Every error is a Platform::Ui::UiLayoutError naming the file and the field's path
// ("assets/ui/Hud.json: children[0].components[0]._text: no node at 'Label' below 'Claim'").

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/file_text.h"
#include "platform/input/screen_rect.h"
#include "platform/math/vector2.h"
#include "platform/ui/layout_fields.h"
#include "platform/ui/layout_loader.h"
#include "platform/ui/node.h"

namespace Game::Components {

struct UiDocumentOptions {
    Platform::Ui::SpriteLookup sprites;
    /// The safe area the SafeArea components fit their nodes to, with the screen size it is a
    /// part of; none leaves them as designed (inside the authoring tool).
    std::optional<Platform::ScreenRect> safeArea;
    Platform::Vector2 screenSize;
};

/// Reads a UI document file (see above).
std::unique_ptr<Platform::Ui::Node> LoadUiDocument(const std::filesystem::path& file, const UiDocumentOptions& options = {});
/// Reads a UI document file as LoadUiDocument does (no options), for a start-up check of what a
/// scene will load, and hands it to `checkParts`. While a UiDocumentKeeper lives, the document is
/// then kept for the scene's LoadUiDocument of the file.
void CheckUiDocument(const std::filesystem::path& file,
                     const std::function<void(Platform::Ui::Node& root)>& checkParts);

/// The UI documents start-up checks read, kept for the scene loads that follow: while a keeper
/// lives, each document CheckUiDocument read is kept, and the next LoadUiDocument of the same
/// file takes it (applying the load's safe area) instead of reading it again, as long as the file
/// is unchanged and the load names no sprites of its own. Keepers nest (the newest keeps); main
/// thread only.
class UiDocumentKeeper {
public:
    UiDocumentKeeper();
    ~UiDocumentKeeper();
    UiDocumentKeeper(const UiDocumentKeeper&) = delete;
    UiDocumentKeeper& operator=(const UiDocumentKeeper&) = delete;

private:
    friend void CheckUiDocument(const std::filesystem::path&, const std::function<void(Platform::Ui::Node&)>&);
    friend std::unique_ptr<Platform::Ui::Node> LoadUiDocument(const std::filesystem::path&, const UiDocumentOptions&);

    struct Kept {
        Platform::FileStamp stamp;
        std::unique_ptr<Platform::Ui::Node> root;
    };
    /// The kept document of `file` while the file is unchanged; null when none is kept.
    std::unique_ptr<Platform::Ui::Node> Take(const std::filesystem::path& file);

    std::map<std::filesystem::path, Kept> _kept;
    UiDocumentKeeper* _previous;
};
/// Reads a UI document from parsed JSON; `source` names it in messages.
std::unique_ptr<Platform::Ui::Node> LoadUiDocument(const nlohmann::json& document, std::string_view source,
                                                   const UiDocumentOptions& options = {});

/// The node at `path` below `root` ("" is root itself); throws UiLayoutError "<source>: <field>:
/// expected a node at '<path>', and there is none." for views whose fields name the nodes.
Platform::Ui::Node& RequireNode(Platform::Ui::Node& root, const std::string& path, std::string_view source,
                                std::string_view field);

/// The widget or component T on the node at `path`; throws UiLayoutError naming the source, the
/// field and `typeName` when the node or the widget is missing.
template <class T>
T& RequireWidget(Platform::Ui::Node& root, const std::string& path, std::string_view source, std::string_view field,
                 std::string_view typeName) {
    Platform::Ui::Node& node = RequireNode(root, path, source, field);
    if (T* widget = node.GetWidget<T>()) return *widget;
    Platform::Ui::LayoutFields::Fail(source, std::string(field),
                                     "expected a " + std::string(typeName) + " on '" + node.path() + "', and there is none.");
}

} // namespace Game::Components
