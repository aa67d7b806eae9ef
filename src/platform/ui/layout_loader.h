#pragma once
// UI layouts as designer data (assets/ui/*.json): a tree of nodes with their rectangles and
// widgets. Format:
//
//   { "name": "Hud",                         required, unique among siblings, no '/'
//     "active": true,
//     "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//     "anchoredPosition": [0, 0], "sizeDelta": [100, 100], "scale": [1, 1], "rotation": 0,
//     "widgets": [ { "type": "Image", "color": "#FFFFFF", ... }, ... ],
//     "children": [ { ...a node... }, ... ] }
//
// Widget types and their fields (all optional unless marked):
//   Image           color, raycastTarget, sprite (a name), imageType (Simple|Filled),
//                   fillMethod (Horizontal|Vertical|Radial360), fillOrigin (Left|Right|Bottom|Top),
//                   fillClockwise, fillAmount [0, 1]
//   RawImage        color, raycastTarget, uvRect [x, y, width, height]
//   Text            color, raycastTarget, text, fontSize > 0, alignment (UpperLeft ... LowerRight),
//                   wrap, lineSpacing > 0
//   CanvasGroup     alpha [0, 1], interactable, blocksRaycasts
//   Button          interactable, colors {normal, highlighted, pressed, disabled, colorMultiplier}
//   Toggle          interactable, colors, isOn, checkmark (a path)
//   Slider          interactable, colors, minValue, maxValue (> minValue), value (within them),
//                   wholeNumbers, direction (LeftToRight|RightToLeft|BottomToTop|TopToBottom),
//                   fillRect, handleRect (paths)
//   PointerReceiver (none)
//   GridLayout      cellSize, spacing, padding {left, right, top, bottom},
//                   constraint (Flexible|FixedColumnCount|FixedRowCount), constraintCount >= 1,
//                   startAxis (Horizontal|Vertical), childAlignment
//   BoxLayout       axis (Horizontal|Vertical), spacing, padding, childAlignment, fitContent
//   PagedScrollView content (a path, required), swipeThreshold [0, 1]
//   RectMask        (none)
// Paths name nodes below the node carrying the widget ("Fill Area/Fill"). Unknown fields,
// missing required ones, values out of range, unknown sprites and paths that lead nowhere
// stop the load with one UiLayoutError naming the file and the field's path.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/ui/layout_fields.h"
#include "platform/ui/node.h"
#include "platform/ui/sprite.h"

namespace Platform::Ui {

/// Finds a sprite by the name a layout gives; none when there is no such sprite.
using SpriteLookup = std::function<std::optional<Sprite>(std::string_view name)>;

/// Reads a layout file. `sprites` may be empty when the layout names none.
std::unique_ptr<Node> LoadLayout(const std::filesystem::path& file, const SpriteLookup& sprites = {});

/// Reads a layout from parsed JSON; `source` names it in messages. `callerKeys` are fields any
/// node may carry for the caller (who reads them itself): the layout passes over them.
std::unique_ptr<Node> LoadLayout(const nlohmann::json& document, std::string_view source,
                                 const SpriteLookup& sprites = {}, std::span<const std::string_view> callerKeys = {});

} // namespace Platform::Ui
