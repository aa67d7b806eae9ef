/*
 * Keeps texts, integers and JSON objects under keys in the current key-value store. Each change is
 * followed at once by a save of the store, and a StorageError from that save is logged instead of
 * reaching the caller. Loads give no value both for an absent key and for an unreadable one, but
 * warn only about the latter. An object whose text breaks off or is malformed is salvaged:
 * MemberReader notes which top-level members were complete, and LoadObject returns just those.
 */
#include "framework/values/storage_util.h"

#include <set>

#include "platform/log.h"
#include "platform/storage/current_store.h"

namespace Game::Services {
namespace {

constexpr std::string_view NotATextReason = "the stored value is not a text";
constexpr std::string_view NotAnIntegerReason = "the stored value is not an integer";

using OrderedJson = nlohmann::ordered_json;

// Builds the stored document as the plain parser does and notes each top-level member once it
// is whole, so that text that breaks off still gives the members before the break. (The
// parser's callback form could do the same, but it rescans a list at the end of each element.)
class MemberReader {
public:
    // The document is filled in place while the parser runs, so it must outlive the reader.
    explicit MemberReader(OrderedJson& document) : _dom(document, false) {}

    bool null() { return Read(_dom.null()); }
    bool boolean(bool value) { return Read(_dom.boolean(value)); }
    bool number_integer(OrderedJson::number_integer_t value) { return Read(_dom.number_integer(value)); }
    bool number_unsigned(OrderedJson::number_unsigned_t value) { return Read(_dom.number_unsigned(value)); }
    bool number_float(OrderedJson::number_float_t value, const OrderedJson::string_t& text) {
        return Read(_dom.number_float(value, text));
    }
    bool string(OrderedJson::string_t& value) { return Read(_dom.string(value)); }
    bool binary(OrderedJson::binary_t& value) { return Read(_dom.binary(value)); }
    bool start_object(std::size_t size) {
        // Depth 0 here means that the outermost value is an object. In a top-level array the depth
        // also reaches 1, but _isObject stays false and nothing is noted as whole.
        if (_depth++ == 0) _isObject = true;
        return _dom.start_object(size);
    }
    // Only keys at depth 1 are remembered. Forgetting a repeated one matters when its second value
    // is broken: in {"A":1,"A":[2 the document already holds the partial array under A, so A must
    // not count as whole.
    bool key(OrderedJson::string_t& key) {
        if (_depth == 1) {
            // A member given again replaces the first; it counts once it is whole.
            _whole.erase(key);
            _key = key;
        }
        return _dom.key(key);
    }
    bool end_object() {
        // Lowered before Read, so that closing a nested object returns to depth 1 and completes
        // the member that holds it, while closing the outermost one reaches 0 and notes nothing.
        --_depth;
        return Read(_dom.end_object());
    }
    bool start_array(std::size_t size) {
        ++_depth;
        return _dom.start_array(size);
    }
    bool end_array() {
        --_depth;
        return Read(_dom.end_array());
    }
    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error& error) {
        // The text is kept for the warning, and returning false stops the parser at the first
        // fault.
        _error = error.what();
        return false;
    }

    bool IsObject() const { return _isObject; }
    const std::optional<std::string>& Error() const { return _error; }
    bool IsWhole(const std::string& key) const { return _whole.contains(key); }

private:
    // Called after each finished value. At depth 1 that value belongs to _key; values deeper down
    // are only parts of a member and are not noted.
    bool Read(bool accepted) {
        if (_depth == 1 && _isObject) _whole.insert(_key);
        return accepted;
    }

    nlohmann::detail::json_sax_dom_parser<OrderedJson> _dom;
    int _depth = 0;
    bool _isObject = false;
    std::string _key;
    std::set<std::string, std::less<>> _whole;
    std::optional<std::string> _error;
};

void SaveLogged(Platform::KeyValueStore& store, std::string_view key) {
    try {
        store.Save();
    } catch (const Platform::StorageError& error) {
        Platform::Log::Error("Can't save the key-value store after changing key \"" +
                             std::string(key) + "\": " + error.what());
    }
}

} // namespace

// Every caller on a thread gets the same string, so its content holds only until the next use on
// that thread.
std::string& StorageUtil::RecordText() {
    // Records are a few hundred bytes: this much room means none grows it in play.
    constexpr std::size_t InitialRoom = 4096;
    thread_local std::string text = [] {
        std::string room;
        room.reserve(InitialRoom);
        return room;
    }();
    return text;
}

void StorageUtil::SaveText(std::string_view key, std::string_view text) {
    Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    store.SetString(key, text);
    SaveLogged(store, key);
}

void StorageUtil::SaveInt(std::string_view key, std::int32_t value) {
    Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    store.SetInt(key, value);
    SaveLogged(store, key);
}

std::optional<std::int32_t> StorageUtil::LoadInt(std::string_view key) {
    const Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    std::optional<std::int32_t> value = store.FindInt(key);
    // FindInt gives nothing for an absent key as well as for a value of another kind; HasKey tells
    // the two apart, so a key never saved causes no warning.
    if (!value && store.HasKey(key)) WarnUnreadable(key, NotAnIntegerReason);
    return value;
}

std::optional<std::string> StorageUtil::LoadText(std::string_view key) {
    const Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    try {
        std::optional<std::string> text = store.FindString(key);
        if (!text) {
            if (store.HasKey(key)) WarnUnreadable(key, std::string(NotATextReason) + ": " + store.DescribeValue(key));
            return std::nullopt;
        }
        // An empty text counts as no data and gives no warning, although HasData still reports the
        // key.
        if (text->empty()) return std::nullopt;
        return text;
    } catch (const Platform::StorageError& error) {
        WarnUnreadable(key, error.what());
        return std::nullopt;
    }
}

std::optional<nlohmann::ordered_json> StorageUtil::LoadObject(std::string_view key) {
    std::optional<std::string> text = LoadText(key);
    if (!text) return std::nullopt;
    OrderedJson document;
    MemberReader reader(document);
    // The result is not needed here: the reader keeps both the error and whether an object was
    // opened.
    OrderedJson::sax_parse(*text, &reader);
    // Reached for valid JSON of another kind, such as [1,2], which has no error text and takes the
    // fixed reason, and for text that fails before its first brace.
    if (!reader.IsObject()) {
        WarnUnreadable(key, reader.Error().value_or("the stored text is not a JSON object"));
        return std::nullopt;
    }
    if (!reader.Error()) return document;
    // From {"A":1,"B":[2 this keeps {"A":1}. A lone opening brace gives an empty object, not
    // nullopt, and text after a complete object costs no members.
    OrderedJson members = OrderedJson::object();
    for (auto& [name, value] : document.items())
        if (reader.IsWhole(name)) members[name] = std::move(value);
    WarnUnreadable(key, *reader.Error() + "; the " + std::to_string(members.size()) + " members before the fault are used");
    return members;
}

void StorageUtil::SaveObject(const nlohmann::ordered_json& object, std::string_view key) {
    // With the replace handler, invalid UTF-8 in a string becomes U+FFFD; the default handler
    // would throw and nothing would be saved.
    SaveText(key, object.dump(NoIndent, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void StorageUtil::WarnUnreadable(std::string_view key, std::string_view reason) {
    Platform::Log::Warning("Can't load T from key \"" + std::string(key) + "\": " +
                           std::string(reason));
}

bool StorageUtil::HasData(std::string_view key) {
    return Platform::CurrentKeyValueStore().HasKey(key);
}

void StorageUtil::DeleteData(std::string_view key) {
    Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    store.DeleteKey(key);
    SaveLogged(store, key);
}

} // namespace Game::Services
