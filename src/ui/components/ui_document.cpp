/*
 * Turns UI JSON into a tree of layout nodes carrying the game's components. FindComponents first
 * notes where the "components" arrays sit, LoadLayout then builds the plain tree, and
 * LoadUiDocument walks back to the noted nodes, where AttachComponent reads the entries through a
 * ComponentReader and adds the widgets. The file overload first asks the current keeper for a tree
 * that CheckUiDocument has left there, and reads the file when it gets none. The keeper is reached
 * through one unlocked global pointer, and a kept tree is fitted to the safe area as it is handed
 * out.
 */
#include "ui/components/ui_document.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/file_text.h"
#include "platform/resources/json_document.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui/components/hidable_component.h"
#include "ui/components/range_slider.h"
#include "ui/components/rewards_button.h"
#include "ui/components/safe_area.h"
#include "ui/components/screen_button.h"
#include "ui/components/text_button.h"
#include "ui/components/toggle_button.h"

namespace Game::Components {

namespace {

using nlohmann::json;
using Platform::Ui::LayoutFields;
using Platform::Ui::Node;

constexpr const char* ComponentsKey = "components";
constexpr const char* ChildrenKey = "children";

constexpr std::array<std::string_view, 1> DocumentKeys{ComponentsKey};

/// The components of one node, found in the document before the layout reads it (which passes
/// over them).
struct PendingComponents {
    // Empty stands for the root; {0, 2} is the third child of the root's first child.
    std::vector<std::size_t> childIndices; // from the root down to the node
    std::string path;                      // the JSON path of the "components" array
    // Points into the caller's document, so that JSON has to stay alive and unmodified until the
    // entry has been attached.
    const json* components;
};

// Extends a JSON path by one child: "" with 0 gives "children[0]", and that with 2 gives
// "children[0].children[2]".
std::string ChildPath(const std::string& parent, std::size_t index) {
    return (parent.empty() ? std::string(ChildrenKey) : parent + "." + ChildrenKey) + "[" + std::to_string(index) + "]";
}

// Walks depth first and records a node before its children, so parents get their components first.
// `indices` is one shared stack holding the way to the current node; each recorded entry takes a
// copy, because the stack changes as the walk goes on.
void FindComponents(const json& node, std::vector<std::size_t>& indices, const std::string& path, std::string_view source,
                    std::vector<PendingComponents>& out) {
    if (!node.is_object()) return; // the layout reader names the fault
    if (auto found = node.find(ComponentsKey); found != node.end()) {
        const std::string componentsPath = path.empty() ? ComponentsKey : path + "." + ComponentsKey;
        if (!found->is_array()) LayoutFields::Fail(source, componentsPath, "expected an array of components");
        out.push_back({indices, componentsPath, &*found});
    }
    auto children = node.find(ChildrenKey);
    // A node whose children are absent or not an array ends the walk on this branch without a
    // failure here.
    if (children == node.end() || !children->is_array()) return;
    for (std::size_t i = 0; i < children->size(); ++i) {
        indices.push_back(i);
        FindComponents((*children)[i], indices, ChildPath(path, i), source, out);
        // Restores the stack for the next sibling; without it the second child would be recorded
        // as {0, 1} instead of {1}.
        indices.pop_back();
    }
}

/// What a path field left out means.
enum class Presence { Required, Optional, OwnNodeByDefault };

/// Reads the fields of one component entry of `owner`.
class ComponentReader {
public:
    ComponentReader(Node& owner, LayoutFields& fields) : _owner(owner), _fields(fields) {}

    /// The node a path field names; when the field is left out: a failure, null, or `owner`.
    Node* PathNode(std::string_view key, Presence presence) {
        // Three cases follow: the field is absent and `presence` decides, it is "" and means the
        // owner, or it is a path that must lead to a node. A wrong path fails even for an optional
        // field.
        std::optional<std::string> path = _fields.String(key);
        if (!path) {
            if (presence == Presence::Required) _fields.Fail(key, "missing (a path below '" + _owner.name() + "', \"\" for the node itself)");
            return presence == Presence::OwnNodeByDefault ? &_owner : nullptr;
        }
        // An explicit "" satisfies a required field too, so a TextButton may name a Text on its
        // own node.
        if (path->empty()) return &_owner;
        Node* node = _owner.Find(*path);
        if (!node) _fields.Fail(key, "no node at '" + *path + "' below '" + _owner.name() + "'");
        return node;
    }

    template <class W>
    W* PathWidget(std::string_view key, Presence presence, std::string_view typeName) {
        Node* node = PathNode(key, presence);
        // Null here means an optional field was left out. A field that defaults to the own node
        // does not get this leniency: if the owner lacks the widget, the check below fails
        // although the document never named the field.
        if (!node) return nullptr;
        W* widget = node->GetWidget<W>();
        if (!widget) _fields.Fail(key, "expected a " + std::string(typeName) + " on '" + node->name() + "', and there is none");
        return widget;
    }

    void ReadColor(std::string_view key, Platform::Color& color) {
        // A colour left out keeps the value the Fields struct was constructed with.
        if (auto value = _fields.ColorValue(key)) color = *value;
    }

    void Read(HidableComponent::Fields& fields) {
        fields.canvasGroup = PathWidget<Platform::Ui::CanvasGroup>("_canvasGroup", Presence::OwnNodeByDefault, "CanvasGroup");
        if (auto time = _fields.Float("_showTime")) {
            // The negated comparison also refuses NaN, which a plain `< 0` test would let through.
            if (!(*time >= 0.0f)) _fields.Fail("_showTime", "must be >= 0 (seconds)");
            fields.showTime = *time;
        }
    }
    void Read(TextButton::Fields& fields) {
        // The cast picks the overload for the base fields; without it the call would resolve to
        // this same function and recurse without end. The other derived Read overloads rely on the
        // same step.
        Read(static_cast<HidableComponent::Fields&>(fields));
        fields.icon = PathWidget<Platform::Ui::Image>("_icon", Presence::Optional, "Image");
        fields.button = PathWidget<Platform::Ui::Button>("_button", Presence::OwnNodeByDefault, "Button");
        fields.text = PathWidget<Platform::Ui::Text>("_text", Presence::Required, "Text");
        ReadColor("_normalColor", fields.normalColor);
        ReadColor("_disabledColor", fields.disabledColor);
    }
    void Read(RewardsButton::Fields& fields) {
        Read(static_cast<TextButton::Fields&>(fields));
        fields.rewardsText = PathWidget<Platform::Ui::Text>("_rewardsText", Presence::Required, "Text");
        // Any node will do for this field and the next, so they go through PathNode and ask for no
        // widget.
        fields.rectTransform = PathNode("_rectTransform", Presence::OwnNodeByDefault);
        fields.rewardsContainer = PathNode("_rewardsContainer", Presence::Optional);
    }
    void Read(ToggleButton::Fields& fields) {
        fields.image = PathWidget<Platform::Ui::Image>("_image", Presence::OwnNodeByDefault, "Image");
        fields.icon = PathWidget<Platform::Ui::Image>("_icon", Presence::Optional, "Image");
        fields.button = PathWidget<Platform::Ui::Button>("_button", Presence::OwnNodeByDefault, "Button");
        ReadColor("_unactiveColor", fields.unactiveColor);
        ReadColor("_activeColor", fields.activeColor);
    }
    void Read(ToggleColorButton::Fields& fields) {
        Read(static_cast<ToggleButton::Fields&>(fields));
        fields.colorImage = PathWidget<Platform::Ui::Image>("_colorImage", Presence::Required, "Image");
    }
    void Read(ToggleTextButton::Fields& fields) {
        Read(static_cast<ToggleButton::Fields&>(fields));
        fields.text = PathWidget<Platform::Ui::Text>("_text", Presence::Required, "Text");
    }
    void Read(ToggleTwoColorsButton::Fields& fields) {
        Read(static_cast<ToggleButton::Fields&>(fields));
        fields.firstColorImage = PathWidget<Platform::Ui::Image>("_firstColorImage", Presence::Required, "Image");
        fields.secondColorImage = PathWidget<Platform::Ui::Image>("_secondColorImage", Presence::Required, "Image");
    }
    void Read(RangeSlider::Fields& fields) {
        auto range = _fields.Vector("_range");
        // Fail throws, so `range` holds a value from here on.
        if (!range) _fields.Fail("_range", "missing ([min, max] is required)");
        // Equal bounds such as [1, 1] are refused as well, and so is NaN.
        if (!(range->x < range->y)) _fields.Fail("_range", "must be [min, max] with min < max");
        fields.range = {range->x, range->y};
        fields.slider = PathWidget<Platform::Ui::Slider>("_slider", Presence::OwnNodeByDefault, "Slider");
        fields.valueText = PathWidget<Platform::Ui::Text>("_valueText", Presence::Required, "Text");
        if (auto value = _fields.Float("_autoValue")) fields.autoValue = *value;
        if (auto step = _fields.FloatAbove("_round", 0.0f)) fields.round = *step;
        if (auto format = _fields.String("_format")) {
            // A negative result from DecimalsOf marks a format the slider cannot use, so it is
            // caught while the field's path is still known.
            if (RangeSlider::DecimalsOf(*format) < 0)
                _fields.Fail("_format", "must be a fixed-decimal pattern such as \"0.00\", not \"" + *format + "\"");
            fields.format = *format;
        }
    }

private:
    Node& _owner;
    LayoutFields& _fields;
};

// Fills a default-constructed Fields, so fields left out keep their defaults, and adds the widget
// after the read has succeeded. The type of T::Fields selects the Read overload, so a new
// component needs an overload there and a branch in AttachComponent.
template <class T>
void AttachWith(Node& node, ComponentReader& reader) {
    typename T::Fields fields;
    reader.Read(fields);
    node.AddWidget<T>(fields);
}

void AttachComponent(Node& node, LayoutFields& fields, const UiDocumentOptions& options) {
    ComponentReader reader(node, fields);
    const std::string type = fields.RequiredString("type");
    // A std::invalid_argument thrown while the component is read or added is reported against the
    // entry's "type", which gives it the document's name and path.
    try {
        if (type == "HidableComponent") AttachWith<HidableComponent>(node, reader);
        else if (type == "TextButton") AttachWith<TextButton>(node, reader);
        else if (type == "RewardsButton") AttachWith<RewardsButton>(node, reader);
        else if (type == "ToggleButton") AttachWith<ToggleButton>(node, reader);
        else if (type == "ToggleColorButton") AttachWith<ToggleColorButton>(node, reader);
        else if (type == "ToggleTextButton") AttachWith<ToggleTextButton>(node, reader);
        else if (type == "ToggleTwoColorsButton") AttachWith<ToggleTwoColorsButton>(node, reader);
        else if (type == "ScreenButton") node.AddWidget<ScreenButton>();
        else if (type == "RangeSlider") AttachWith<RangeSlider>(node, reader);
        else if (type == "SafeArea") {
            auto& area = node.AddWidget<SafeArea>();
            if (options.safeArea) area.Apply(*options.safeArea, options.screenSize);
        } else
            fields.Fail("type", "unknown component type '" + type +
                                    "' (one of: HidableComponent, TextButton, RewardsButton, ToggleButton, "
                                    "ToggleColorButton, ToggleTextButton, ToggleTwoColorsButton, ScreenButton, "
                                    "RangeSlider, SafeArea)");
    } catch (const std::invalid_argument& fault) {
        fields.Fail("type", fault.what());
    }
    fields.Finish();
}

} // namespace

// Components are attached after the whole tree exists, because their paths name nodes further
// down, such as "Content/Label". As FindComponents runs before LoadLayout, a "components" value
// that is no array is reported ahead of layout faults.
std::unique_ptr<Node> LoadUiDocument(const json& document, std::string_view source, const UiDocumentOptions& options) {
    std::vector<PendingComponents> pending;
    std::vector<std::size_t> indices;
    FindComponents(document, indices, "", source, pending);
    std::unique_ptr<Node> root = Platform::Ui::LoadLayout(document, source, options.sprites, DocumentKeys);
    for (PendingComponents& entry : pending) {
        Node* node = root.get();
        // Relies on the built tree keeping its children in the document's order: {1, 0} leads to
        // root.GetChild(1).GetChild(0).
        for (std::size_t index : entry.childIndices) node = &node->GetChild(index);
        for (std::size_t i = 0; i < entry.components->size(); ++i) {
            LayoutFields fields((*entry.components)[i], entry.path + "[" + std::to_string(i) + "]", source);
            AttachComponent(*node, fields, options);
        }
        // A press reaches a node through its graphic: without one the component never hears it.
        if (!node->graphic() || !node->graphic()->raycastTarget()) {
            // Runs once the node's entries are all attached, and looks at its layout widgets as
            // well as its components. A graphic that is no raycast target counts as none. Nodes
            // without a "components" array are not checked.
            for (const auto& widget : node->widgets())
                if (widget->handledPointerEvents() != Platform::Ui::PointerEvents::None)
                    LayoutFields::Fail(source, entry.path,
                                       "the node '" + node->name() +
                                           "' takes presses but has no graphic to be hit: give it an Image widget "
                                           "(it may be transparent)");
        }
    }
    return root;
}

namespace {

// Top of a stack linked through _previous; null while no keeper lives.
UiDocumentKeeper* currentKeeper = nullptr;

// Turns a runtime error from reading into a UiLayoutError, so callers meet one error type for
// unreadable files and faulty fields alike.
json ReadDocument(const std::filesystem::path& file) {
    try {
        return Platform::ReadJsonFile(file);
    } catch (const std::runtime_error& fault) { // names the file already
        throw Platform::Ui::UiLayoutError(fault.what());
    }
}

// What LoadUiDocument does with the safe area as it attaches each SafeArea, for a document read
// before the safe area was known: a SafeArea moves its own node's anchors and nothing else.
void ApplySafeAreas(Node& node, const UiDocumentOptions& options) {
    // Dereferences the optional safe area, so the caller must have checked that it is set.
    for (const auto& widget : node.widgets())
        if (auto* area = dynamic_cast<SafeArea*>(widget.get())) area->Apply(*options.safeArea, options.screenSize);
    for (std::size_t i = 0; i < node.childCount(); ++i) ApplySafeAreas(node.GetChild(i), options);
}

} // namespace

UiDocumentKeeper::UiDocumentKeeper() : _previous(currentKeeper) { currentKeeper = this; }

// Restores the previous keeper unconditionally, so keepers must be destroyed in the reverse order
// of their creation, as nested locals are.
UiDocumentKeeper::~UiDocumentKeeper() { currentKeeper = _previous; }

std::unique_ptr<Node> UiDocumentKeeper::Take(const std::filesystem::path& file) {
    auto found = _kept.find(file);
    // Paths are compared as written: "ui/Hud.json" and "./ui/Hud.json" are different keys, and a
    // load spelled differently from the check reads the file again.
    if (found == _kept.end()) return nullptr;
    Kept kept = std::move(found->second);
    // The entry goes before the stamp is compared, so a kept tree is handed out at most once and
    // an outdated one is dropped. A second load of the file reads it afresh.
    _kept.erase(found);
    // A file that can no longer be stamped gives an empty optional, which also differs from the
    // kept stamp.
    if (Platform::StampOf(file) != kept.stamp) return nullptr;
    return std::move(kept.root);
}

std::unique_ptr<Node> LoadUiDocument(const std::filesystem::path& file, const UiDocumentOptions& options) {
    // Kept trees were built without a sprite lookup, so a load that brings one has to build its
    // own.
    if (currentKeeper && !options.sprites)
        if (std::unique_ptr<Node> root = currentKeeper->Take(file)) {
            if (options.safeArea) ApplySafeAreas(*root, options);
            return root;
        }
    return LoadUiDocument(ReadDocument(file), file.string(), options);
}

void CheckUiDocument(const std::filesystem::path& file, const std::function<void(Node& root)>& checkParts) {
    // Stamped before reading: if the file changes in between, the kept stamp is the older one and
    // Take rejects the tree. Stamping afterwards would pair old content with a new stamp.
    const std::optional<Platform::FileStamp> stamp = Platform::StampOf(file);
    std::unique_ptr<Node> root = LoadUiDocument(ReadDocument(file), file.string(), {});
    // Gets the very tree that may be kept, so changes made to it reach the scene. If it throws,
    // nothing is kept.
    checkParts(*root);
    // A later check of the same file replaces the tree kept earlier; without a stamp the tree is
    // discarded.
    if (currentKeeper && stamp) currentKeeper->_kept.insert_or_assign(file, UiDocumentKeeper::Kept{*stamp, std::move(root)});
}

Node& RequireNode(Node& root, const std::string& path, std::string_view source, std::string_view field) {
    Node* node = path.empty() ? &root : root.Find(path);
    if (!node) LayoutFields::Fail(source, std::string(field), "expected a node at '" + path + "', and there is none.");
    return *node;
}

} // namespace Game::Components
