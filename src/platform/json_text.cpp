#include "platform/json_text.h"

#include "platform/json_fast_reader.h"

#include <optional>
#include <vector>

namespace Platform {

namespace {

using Json = nlohmann::json;

/// Longer texts of a value are described by their kind and size instead.
constexpr std::size_t LongestShownValue = 60;

// Builds the document as the plain parser does, refusing a key given twice where it inserts the
// key: the object being built is the record of the keys seen. (The parser's callback form would do
// the same, but it rescans a list at the end of each element, which makes long lists quadratic.)
class StrictBuilder {
public:
    explicit StrictBuilder(Json& result) : _root(result) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(value); }
    bool binary(Json::binary_t& value) { return Add(value); }
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool key(Json::string_t& key) {
        Frame& frame = _frames.back();
        auto [element, added] = frame.value->get_ref<Json::object_t&>().try_emplace(key);
        frame.key = &element->first;
        if (!added) throw DuplicateJsonKey(PathText());
        _element = &element->second;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_array() { return Close(); }
    // Templated as the parser calls it, so that the error is thrown as its own type.
    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error& error) {
        throw error;
    }

private:
    // An object or array being read, and in an object the key of the value being read.
    struct Frame {
        Json* value;
        const std::string* key = nullptr;
    };

    // Where the next value goes: the root, the end of the array being read, or the object's
    // element made by the last key. A value being read stays in place while it is read: its
    // parent grows only after it is complete.
    template <class Value>
    Json* Place(Value&& value) {
        if (_frames.empty()) {
            _root = Json(std::forward<Value>(value));
            return &_root;
        }
        Json& parent = *_frames.back().value;
        if (parent.is_array()) {
            auto& elements = parent.get_ref<Json::array_t&>();
            elements.emplace_back(std::forward<Value>(value));
            return &elements.back();
        }
        *_element = Json(std::forward<Value>(value));
        return _element;
    }
    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }
    bool Open(Json::value_t kind) {
        _frames.push_back(Frame{Place(kind)});
        return true;
    }
    bool Close() {
        _frames.pop_back();
        return true;
    }

    std::string PathText() const {
        std::string path;
        for (const Frame& frame : _frames) {
            if (frame.value->is_object()) {
                if (!path.empty()) path += '.';
                path += *frame.key;
            } else {
                // The element being read is the array's last.
                path += '[' + std::to_string(frame.value->size() - 1) + ']';
            }
        }
        return path;
    }

    Json& _root;
    Json* _element = nullptr;
    std::vector<Frame> _frames;
};

} // namespace

Json ParseJsonText(std::string_view text) {
    if (std::optional<Json> document = ReadWellFormedJson(text)) return std::move(*document);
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
