#include "platform/json_text.h"

#include <set>
#include <vector>

namespace Platform {

namespace {

using Json = nlohmann::json;

/// Longer texts of a value are described by their kind and size instead.
constexpr std::size_t LongestShownValue = 60;

// Builds the document as the plain parser does and follows it through nested objects and
// arrays to find a key given twice. (The parser's callback form would do the same, but it
// rescans a list at the end of each element, which makes long lists quadratic.)
class StrictBuilder {
public:
    explicit StrictBuilder(Json& result) : _dom(result, true) {}

    bool null() { return Value() && _dom.null(); }
    bool boolean(bool value) { return Value() && _dom.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return Value() && _dom.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value() && _dom.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return Value() && _dom.number_float(value, text);
    }
    bool string(Json::string_t& value) { return Value() && _dom.string(value); }
    bool binary(Json::binary_t& value) { return Value() && _dom.binary(value); }
    bool start_object(std::size_t size) {
        _frames.push_back(Frame{true});
        return _dom.start_object(size);
    }
    bool key(Json::string_t& key) {
        Frame& frame = _frames.back();
        const bool repeated = !frame.Keys.insert(key).second;
        frame.Key = key;
        if (repeated) throw DuplicateJsonKey(PathText());
        return _dom.key(key);
    }
    bool end_object() {
        _frames.pop_back();
        return Value() && _dom.end_object();
    }
    bool start_array(std::size_t size) {
        _frames.push_back(Frame{false});
        return _dom.start_array(size);
    }
    bool end_array() {
        _frames.pop_back();
        return Value() && _dom.end_array();
    }
    // Templated as the parser calls it, so that the error is thrown as its own type.
    template <class Error>
    bool parse_error(std::size_t position, const std::string& token, const Error& error) {
        return _dom.parse_error(position, token, error);
    }

private:
    struct Frame {
        bool IsObject;
        std::set<std::string, std::less<>> Keys{};
        std::string Key{};
        std::size_t Index = 0;
    };

    // A finished value of a list moves its index on.
    bool Value() {
        if (!_frames.empty() && !_frames.back().IsObject) ++_frames.back().Index;
        return true;
    }

    std::string PathText() const {
        std::string path;
        for (const Frame& frame : _frames) {
            if (frame.IsObject) {
                if (!path.empty()) path += '.';
                path += frame.Key;
            } else {
                // The index counts the elements read before the one being read.
                path += '[' + std::to_string(frame.Index) + ']';
            }
        }
        return path;
    }

    nlohmann::detail::json_sax_dom_parser<Json> _dom;
    std::vector<Frame> _frames;
};

} // namespace

Json ParseJsonText(std::string_view text) {
    Json result;
    StrictBuilder builder(result);
    Json::sax_parse(text, &builder);
    return result;
}

std::string DescribeJsonValue(const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() <= LongestShownValue) return text;
    if (value.is_array()) return "an array of " + std::to_string(value.size()) + " elements";
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + " fields";
    if (value.is_string()) return "a text of " + std::to_string(value.get_ref<const std::string&>().size()) + " characters";
    return text.substr(0, LongestShownValue) + "…";
}

} // namespace Platform
