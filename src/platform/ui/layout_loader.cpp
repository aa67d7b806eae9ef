/*
 * Builds a tree of nodes and widgets from a JSON layout. ReadNode walks the document recursively,
 * reading a node's own fields, then its children, then its widgets, with a LayoutFields per object
 * so that errors carry the field's path and unknown fields are refused. Widget fields that name
 * other nodes are queued during the walk and resolved once the root is complete. The file overload
 * only adds reading and parsing, and reports their failures as UiLayoutError too. A failure
 * anywhere throws, so the caller gets a whole tree or none.
 */
#include "platform/ui/layout_loader.h"

#include "platform/file_text.h"
#include "platform/json_text.h"

#include <nlohmann/json.hpp>

#include <array>
#include <set>
#include <vector>

#include "platform/ui/box_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/paged_scroll_view.h"
#include "platform/ui/pointer_receiver.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Platform::Ui {

namespace {

using nlohmann::json;

// Shared by text, grid and box. An unknown name's error lists the choices in this order.
constexpr std::array<std::pair<std::string_view, Alignment>, 9> AlignmentNames = {{
    {"UpperLeft", Alignment::UpperLeft},     {"UpperCenter", Alignment::UpperCenter},
    {"UpperRight", Alignment::UpperRight},   {"MiddleLeft", Alignment::MiddleLeft},
    {"MiddleCenter", Alignment::MiddleCenter}, {"MiddleRight", Alignment::MiddleRight},
    {"LowerLeft", Alignment::LowerLeft},     {"LowerCenter", Alignment::LowerCenter},
    {"LowerRight", Alignment::LowerRight},
}};

constexpr std::array<std::pair<std::string_view, LayoutAxis>, 2> AxisNames = {{
    {"Horizontal", LayoutAxis::Horizontal},
    {"Vertical", LayoutAxis::Vertical},
}};

// Serves the error message for a fill origin that does not fit; "?" is reached only by a value
// outside the three enumerators.
std::string_view ToString(FillMethod method) {
    switch (method) {
    case FillMethod::Horizontal: return "Horizontal";
    case FillMethod::Vertical: return "Vertical";
    case FillMethod::Radial360: return "Radial360";
    }
    return "?";
}

// Reads one document and is then done with: the queued references are not cleared after they run,
// so a second Read would run the first one's again. The source, the sprite lookup and the caller's
// keys are held by reference or view and must stay alive until Read returns.
class LayoutReader {
public:
    LayoutReader(std::string_view source, const SpriteLookup& sprites, std::span<const std::string_view> callerKeys)
        : _source(source), _sprites(sprites), _callerKeys(callerKeys) {}

    std::unique_ptr<Node> Read(const json& document) {
        auto root = ReadNode(document, "");
        // The queued steps hold references to nodes. These stay valid while the tree is put
        // together, because handing a child to its parent moves the unique_ptr and not the node. A
        // wrong path is therefore reported only after the rest of the document has read without
        // error.
        for (const auto& resolve : _references) resolve();
        return root;
    }

private:
    std::unique_ptr<Node> ReadNode(const json& value, const std::string& path) {
        LayoutFields fields(value, path, _source);
        std::string name = fields.RequiredString("name");
        // Names serve as steps in the paths by which widgets refer to nodes, so an empty one or
        // one holding a '/' is refused.
        if (name.empty() || name.find('/') != std::string::npos)
            fields.Fail("name", "must be non-empty and without '/', not \"" + name + "\"");
        auto node = std::make_unique<Node>(name);
        // Each optional setter runs only when its field is present; otherwise the node keeps the
        // value it was constructed with.
        if (auto active = fields.Bool("active")) node->SetActive(*active);
        if (auto v = fields.Vector("anchorMin")) node->SetAnchorMin(Anchor(fields, "anchorMin", *v));
        if (auto v = fields.Vector("anchorMax")) node->SetAnchorMax(Anchor(fields, "anchorMax", *v));
        if (auto v = fields.Vector("pivot")) node->SetPivot(*v);
        if (auto v = fields.Vector("anchoredPosition")) node->SetAnchoredPosition(*v);
        if (auto v = fields.Vector("sizeDelta")) node->SetSizeDelta(*v);
        if (auto v = fields.Vector("scale")) node->SetLocalScale(*v);
        if (auto degrees = fields.Float("rotation")) node->SetLocalRotation(*degrees);
        // Taking these keys only marks them as read, so that Finish lets them through on every
        // node of the tree. Their values are ignored here; reading and checking them is left to
        // the caller.
        for (std::string_view key : _callerKeys) fields.Take(key);

        if (const json* children = fields.Take("children")) {
            if (!children->is_array()) fields.Fail("children", "expected an array of nodes");
            // Names need to be unique among siblings only, which keeps a path from matching two
            // children; nodes under different parents may share one. The second of two equal names
            // is the one reported, for example at "children[1].name".
            std::set<std::string, std::less<>> names;
            for (std::size_t i = 0; i < children->size(); ++i) {
                std::string childPath = fields.PathOf("children") + "[" + std::to_string(i) + "]";
                auto child = ReadNode((*children)[i], childPath);
                if (!names.insert(child->name()).second)
                    LayoutFields::Fail(_source, childPath + ".name", "a sibling is already named '" + child->name() + "'");
                node->AddChild(std::move(child));
            }
        }
        // Widgets after the children, so their paths can be checked once the tree is whole.
        if (const json* widgets = fields.Take("widgets")) {
            if (!widgets->is_array()) fields.Fail("widgets", "expected an array of widgets");
            for (std::size_t i = 0; i < widgets->size(); ++i)
                ReadWidget(*node, (*widgets)[i], fields.PathOf("widgets") + "[" + std::to_string(i) + "]");
        }
        // Comes last, when the children and widgets have been taken as well; any earlier and those
        // two keys would be rejected as unknown.
        fields.Finish();
        return node;
    }

    // Anchors are shares of the parent's rectangle.
    static Vector2 Anchor(LayoutFields& fields, std::string_view key, Vector2 anchor) {
        // Both ends are allowed, so 0 and 1 pass while 1.01 fails.
        if (anchor.x < 0.0f || anchor.x > 1.0f || anchor.y < 0.0f || anchor.y > 1.0f)
            fields.Fail(key, "must lie within 0 … 1 on both axes (shares of the parent's rectangle)");
        return anchor;
    }

    // Attaches the widget to the node first and then fills it from its fields. Optional fields
    // left out keep the widget's own defaults. PointerReceiver and RectMask take no settings, so
    // any field besides "type" makes Finish fail for them.
    void ReadWidget(Node& node, const json& value, const std::string& path) {
        LayoutFields fields(value, path, _source);
        std::string type = fields.RequiredString("type");
        // A UiLayoutError is a std::runtime_error, so errors raised by the field readers pass the
        // handler below with their own path intact. Any std::logic_error from adding or setting up
        // the widget is reported against "type" instead.
        try {
            if (type == "Image") ReadImage(node.AddWidget<Image>(), fields);
            else if (type == "RawImage") ReadRawImage(node.AddWidget<RawImage>(), fields);
            else if (type == "Text") ReadText(node.AddWidget<Text>(), fields);
            else if (type == "CanvasGroup") ReadCanvasGroup(node.AddWidget<CanvasGroup>(), fields);
            else if (type == "Button") ReadSelectable(node.AddWidget<Button>(), fields);
            else if (type == "Toggle") ReadToggle(node.AddWidget<Toggle>(), fields);
            else if (type == "Slider") ReadSlider(node.AddWidget<Slider>(), fields);
            else if (type == "PointerReceiver") node.AddWidget<PointerReceiver>();
            else if (type == "GridLayout") ReadGrid(node.AddWidget<GridLayout>(), fields);
            else if (type == "BoxLayout") ReadBox(node.AddWidget<BoxLayout>(), fields);
            else if (type == "PagedScrollView") ReadScrollView(node.AddWidget<PagedScrollView>(), fields);
            else if (type == "RectMask") node.AddWidget<RectMask>();
            else
                fields.Fail("type", "unknown widget type '" + type +
                                        "' (one of: Image, RawImage, Text, CanvasGroup, Button, Toggle, Slider, "
                                        "PointerReceiver, GridLayout, BoxLayout, PagedScrollView, RectMask)");
        } catch (const std::logic_error& error) { // a second graphic, group or selectable on the node
            fields.Fail("type", error.what());
        }
        fields.Finish();
    }

    // Shared by Image, RawImage and Text, which call it before reading their own fields.
    void ReadGraphic(Graphic& graphic, LayoutFields& fields) {
        if (auto color = fields.ColorValue("color")) graphic.SetColor(*color);
        if (auto target = fields.Bool("raycastTarget")) graphic.SetRaycastTarget(*target);
    }

    void ReadImage(Image& image, LayoutFields& fields) {
        ReadGraphic(image, fields);
        if (auto name = fields.String("sprite")) {
            // With an empty lookup no sprite is known, so a layout that names one fails rather
            // than showing a plain colour. The sprite is looked up now, during the walk, not
            // queued as node paths are.
            std::optional<Sprite> sprite = _sprites ? _sprites(*name) : std::nullopt;
            if (!sprite) fields.Fail("sprite", "unknown sprite '" + *name + "'");
            image.SetSprite(std::move(sprite));
        }
        if (auto type = fields.Enum<ImageType>("imageType", {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}}))
            image.SetType(*type);
        // The method has to be set before the origin is read. SetFillMethod may replace an origin
        // that no longer fits, and the origin below is checked against the method in force, which
        // is the image's default when "fillMethod" is absent.
        if (auto method = fields.Enum<FillMethod>("fillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                                 {"Vertical", FillMethod::Vertical},
                                                                 {"Radial360", FillMethod::Radial360}}))
            image.SetFillMethod(*method);
        if (auto origin = fields.Enum<FillOrigin>("fillOrigin", {{"Left", FillOrigin::Left},
                                                                 {"Right", FillOrigin::Right},
                                                                 {"Bottom", FillOrigin::Bottom},
                                                                 {"Top", FillOrigin::Top}})) {
            // Checked ahead of SetFillOrigin, whose std::invalid_argument is a std::logic_error
            // and would be reported by ReadWidget under "type" instead of "fillOrigin".
            if (!FitsMethod(image.fillMethod(), *origin))
                fields.Fail("fillOrigin", "not an origin of the fill method " + std::string(ToString(image.fillMethod())));
            image.SetFillOrigin(*origin);
        }
        if (auto clockwise = fields.Bool("fillClockwise")) image.SetFillClockwise(*clockwise);
        if (auto amount = fields.FloatIn("fillAmount", 0.0f, 1.0f)) image.SetFillAmount(*amount);
    }

    void ReadRawImage(RawImage& image, LayoutFields& fields) {
        ReadGraphic(image, fields);
        if (const json* uv = fields.Take("uvRect")) {
            constexpr std::size_t RectNumbers = 4;
            // The element loop runs only while ok holds, so a value that is not an array of four
            // is never indexed.
            bool ok = uv->is_array() && uv->size() == RectNumbers;
            for (std::size_t i = 0; ok && i < RectNumbers; ++i) ok = (*uv)[i].is_number();
            if (!ok) fields.Fail("uvRect", "expected [x, y, width, height]");
            image.SetUvRect({{(*uv)[0].get<float>(), (*uv)[1].get<float>()}, {(*uv)[2].get<float>(), (*uv)[3].get<float>()}});
        }
    }

    void ReadText(Text& text, LayoutFields& fields) {
        ReadGraphic(text, fields);
        if (auto content = fields.String("text")) text.SetText(*content);
        // Zero is refused for the font size, and for the line spacing below, since the bound is
        // exclusive.
        if (auto size = fields.FloatAbove("fontSize", 0.0f)) text.SetFontSize(*size);
        if (auto alignment = fields.Enum<Alignment>("alignment", std::span(AlignmentNames))) text.SetAlignment(*alignment);
        if (auto wrap = fields.Bool("wrap")) text.SetWrap(*wrap);
        if (auto spacing = fields.FloatAbove("lineSpacing", 0.0f)) text.SetLineSpacing(*spacing);
    }

    void ReadCanvasGroup(CanvasGroup& group, LayoutFields& fields) {
        if (auto alpha = fields.FloatIn("alpha", 0.0f, 1.0f)) group.SetAlpha(*alpha);
        if (auto interactable = fields.Bool("interactable")) group.SetInteractable(*interactable);
        if (auto blocks = fields.Bool("blocksRaycasts")) group.SetBlocksRaycasts(*blocks);
    }

    void ReadSelectable(Selectable& selectable, LayoutFields& fields) {
        if (auto interactable = fields.Bool("interactable")) selectable.SetInteractable(*interactable);
        if (const json* colors = fields.Take("colors")) {
            // The nested object gets its own reader, so errors read like
            // "widgets[0].colors.pressed" and its unknown fields are caught by its own Finish.
            LayoutFields block(*colors, fields.PathOf("colors"), _source);
            // Starts from ColorBlock's defaults and replaces the selectable's whole block. Giving
            // only "pressed" therefore resets the other colours to those defaults instead of
            // keeping what the widget had.
            ColorBlock result;
            if (auto c = block.ColorValue("normal")) result.normal = *c;
            if (auto c = block.ColorValue("highlighted")) result.highlighted = *c;
            if (auto c = block.ColorValue("pressed")) result.pressed = *c;
            if (auto c = block.ColorValue("disabled")) result.disabled = *c;
            if (auto m = block.FloatIn("colorMultiplier", 0.0f, MaxColorMultiplier)) result.colorMultiplier = *m;
            block.Finish();
            selectable.SetColors(result);
        }
    }

    void ReadToggle(Toggle& toggle, LayoutFields& fields) {
        ReadSelectable(toggle, fields);
        if (auto on = fields.Bool("isOn")) toggle.SetIsOnWithoutNotify(*on);
        // The checkmark is attached after the whole tree is read, so it is not yet there when isOn
        // is set above.
        Resolve(toggle.node(), fields, "checkmark", [&toggle](Node& target) { toggle.SetCheckmark(&target); });
    }

    void ReadSlider(Slider& slider, LayoutFields& fields) {
        ReadSelectable(slider, fields);
        // An end that is left out is taken from the slider, so a lone "minValue" is still compared
        // with the slider's own maximum. Equal ends are refused as well.
        float min = fields.Float("minValue").value_or(slider.minValue());
        float max = fields.Float("maxValue").value_or(slider.maxValue());
        if (!(min < max)) fields.Fail("maxValue", "must be > minValue");
        slider.SetRange(min, max);
        if (auto whole = fields.Bool("wholeNumbers")) slider.SetWholeNumbers(*whole);
        // Read after the range and the whole-number setting so that the value meets the final
        // limits. With minValue 0 and maxValue 10, a value of 12 fails with "must be within [0,
        // 10], not 12".
        if (auto value = fields.FloatIn("value", min, max)) slider.SetValueWithoutNotify(*value);
        if (auto direction = fields.Enum<SliderDirection>(
                "direction", {{"LeftToRight", SliderDirection::LeftToRight}, {"RightToLeft", SliderDirection::RightToLeft},
                              {"BottomToTop", SliderDirection::BottomToTop}, {"TopToBottom", SliderDirection::TopToBottom}}))
            slider.SetDirection(*direction);
        Resolve(slider.node(), fields, "fillRect", [&slider](Node& target) { slider.SetFillRect(&target); });
        Resolve(slider.node(), fields, "handleRect", [&slider](Node& target) { slider.SetHandleRect(&target); });
    }

    void ReadGrid(GridLayout& grid, LayoutFields& fields) {
        if (auto size = fields.Vector("cellSize")) {
            // Only the cell size has to be non-negative; spacing and padding may be negative,
            // which the readers here accept.
            if (size->x < 0.0f || size->y < 0.0f) fields.Fail("cellSize", "must not be negative");
            grid.SetCellSize(*size);
        }
        if (auto spacing = fields.Vector("spacing")) grid.SetSpacing(*spacing);
        if (auto padding = ReadPadding(fields)) grid.SetPadding(*padding);
        auto constraint = fields.Enum<GridConstraint>("constraint", {{"Flexible", GridConstraint::Flexible},
                                                                     {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                                     {"FixedRowCount", GridConstraint::FixedRowCount}});
        auto count = fields.IntAtLeast("constraintCount", 1);
        // The kind and the count are set in one call, so whichever is missing is filled in from
        // the grid's current setting. A count given with no "constraint" is still checked to be at
        // least 1 and stored.
        grid.SetConstraint(constraint.value_or(grid.constraint()), count.value_or(grid.constraintCount()));
        if (auto axis = fields.Enum<LayoutAxis>("startAxis", std::span(AxisNames)))
            grid.SetStartAxis(*axis);
        if (auto alignment = fields.Enum<Alignment>("childAlignment", std::span(AlignmentNames))) grid.SetChildAlignment(*alignment);
    }

    // Spacing is a single number here, where a grid takes an [x, y] pair under the same key.
    void ReadBox(BoxLayout& box, LayoutFields& fields) {
        if (auto axis = fields.Enum<LayoutAxis>("axis", std::span(AxisNames))) box.SetAxis(*axis);
        if (auto spacing = fields.Float("spacing")) box.SetSpacing(*spacing);
        if (auto padding = ReadPadding(fields)) box.SetPadding(*padding);
        if (auto alignment = fields.Enum<Alignment>("childAlignment", std::span(AlignmentNames))) box.SetChildAlignment(*alignment);
        if (auto fit = fields.Bool("fitContent")) box.SetFitContent(*fit);
    }

    // Returns nullopt only when "padding" is absent, which leaves the widget's padding alone. When
    // it is present, sides left out become 0: {"left": 8} yields 8, 0, 0, 0 and does not keep the
    // widget's other sides.
    std::optional<Padding> ReadPadding(LayoutFields& fields) {
        const json* padding = fields.Take("padding");
        if (!padding) return std::nullopt;
        LayoutFields sides(*padding, fields.PathOf("padding"), _source);
        Padding result;
        result.left = sides.Float("left").value_or(0.0f);
        result.right = sides.Float("right").value_or(0.0f);
        result.top = sides.Float("top").value_or(0.0f);
        result.bottom = sides.Float("bottom").value_or(0.0f);
        sides.Finish();
        return result;
    }

    void ReadScrollView(PagedScrollView& view, LayoutFields& fields) {
        // Resolve skips an absent field silently, which suits optional references such as
        // "checkmark", so a required one has to be tested beforehand.
        if (!fields.Has("content")) fields.Fail("content", "missing (the path of the node holding the pages)");
        Resolve(view.node(), fields, "content", [&view](Node& target) { view.SetContent(&target); });
        if (auto threshold = fields.FloatIn("swipeThreshold", 0.0f, 1.0f)) view.SetSwipeThreshold(*threshold);
    }

    // A path field, resolved when the whole tree is read.
    template <class Apply>
    void Resolve(Node& owner, LayoutFields& fields, std::string_view key, Apply apply) {
        // Reading the string now marks the key as read and checks its type, so the owner's Finish
        // passes; only the search for the node waits.
        std::optional<std::string> target = fields.String(key);
        if (!target) return;
        // The target and the field's path are copied because the LayoutFields is gone by the time
        // this runs. The owner is kept by reference, and so is the widget inside apply, so both
        // must still exist when Read resolves the queue.
        _references.push_back([this, &owner, target = *target, fieldPath = fields.PathOf(key), apply] {
            Node* found = owner.Find(target);
            // The path is searched from the owning node, not from the root. An empty path is an
            // error whatever Find returns for it, so a widget can't refer to its own node that
            // way.
            if (!found || target.empty())
                LayoutFields::Fail(_source, fieldPath, "no node at '" + target + "' below '" + owner.name() + "'");
            apply(*found);
        });
    }

    // The highest "colorMultiplier" a layout may give; 5 itself is accepted.
    static constexpr float MaxColorMultiplier = 5.0f;

    std::string_view _source;
    const SpriteLookup& _sprites;
    std::span<const std::string_view> _callerKeys;
    // Steps queued by Resolve in reading order. Read runs them after the walk, and the first one
    // that fails ends the load.
    std::vector<std::function<void()>> _references;
};

} // namespace

// The reader lives for this call alone, and its queued steps go with it once the tree is returned.
std::unique_ptr<Node> LoadLayout(const nlohmann::json& document, std::string_view source, const SpriteLookup& sprites,
                                 std::span<const std::string_view> callerKeys) {
    return LayoutReader(source, sprites, callerKeys).Read(document);
}

std::unique_ptr<Node> LoadLayout(const std::filesystem::path& file, const SpriteLookup& sprites) {
    const std::string source = file.string();
    const std::optional<std::string> text = ReadFileText(file);
    // An empty field path drops that part of the message, leaving the file name and the reason.
    // Fail does not return, so text holds a value from here on.
    if (!text) LayoutFields::Fail(source, "", "can't open the file");
    json document;
    try {
        document = ParseJsonText(*text);
    } catch (const DuplicateJsonKey& duplicate) {
        // A key given twice has a place in the document, so its path is reported; other parse
        // errors bring only the parser's own message.
        LayoutFields::Fail(source, duplicate.Path(), "is given twice; keep one of the two");
    } catch (const json::exception& error) {
        LayoutFields::Fail(source, "", std::string("not valid JSON: ") + error.what());
    }
    // Stays outside the try block, so a JSON exception raised while building the tree is not
    // mislabelled as invalid JSON.
    return LoadLayout(document, source, sprites);
}

} // namespace Platform::Ui
