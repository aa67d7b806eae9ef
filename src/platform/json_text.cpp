#include "platform/json_text.h"

#include <set>
#include <vector>

namespace Platform {

namespace {

using Json = nlohmann::json;

/// Longer texts of a value are described by their kind and size instead.
constexpr std::size_t LongestShownValue = 60;

// Follows the parser through nested objects and arrays to find a key given twice.
class DuplicateKeyFinder {
public:
    bool operator()(int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start: _frames.push_back(Frame{true}); break;
        case Json::parse_event_t::array_start: _frames.push_back(Frame{false}); break;
        case Json::parse_event_t::key: OnKey(parsed.get<std::string>()); break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            _frames.pop_back();
            OnElementRead();
            break;
        case Json::parse_event_t::value: OnElementRead(); break;
        }
        return true;
    }

private:
    struct Frame {
        bool IsObject;
        std::set<std::string, std::less<>> Keys{};
        std::string Key{};
        std::size_t Index = 0;
    };

    void OnKey(std::string key) {
        Frame& frame = _frames.back();
        const bool repeated = !frame.Keys.insert(key).second;
        frame.Key = std::move(key);
        if (repeated) throw DuplicateJsonKey(PathText());
    }

    void OnElementRead() {
        if (!_frames.empty() && !_frames.back().IsObject) ++_frames.back().Index;
    }

    std::string PathText() const {
        std::string path;
        for (const Frame& frame : _frames) {
            if (frame.IsObject) {
                if (!path.empty()) path += '.';
                path += frame.Key;
            } else {
                path += '[' + std::to_string(frame.Index) + ']';
            }
        }
        return path;
    }

    std::vector<Frame> _frames;
};

} // namespace

Json ParseJsonText(std::string_view text) { return Json::parse(text, Json::parser_callback_t(DuplicateKeyFinder{})); }

std::string DescribeJsonValue(const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() <= LongestShownValue) return text;
    if (value.is_array()) return "an array of " + std::to_string(value.size()) + " elements";
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + " fields";
    if (value.is_string()) return "a text of " + std::to_string(value.get_ref<const std::string&>().size()) + " characters";
    return text.substr(0, LongestShownValue) + "…";
}

} // namespace Platform
