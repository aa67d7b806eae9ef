#include "framework/values/storage_util.h"

#include <functional>

#include "platform/log.h"
#include "platform/storage/current_store.h"

namespace Game::Services {
namespace {

constexpr std::string_view NotATextReason = "the stored value is not a text";

using OrderedJson = nlohmann::ordered_json;

// Collects the top-level members of an object while the parser reads it, so that the members
// complete before a fault in the text are still known when parsing stops at the fault.
class MemberCollector {
public:
    explicit MemberCollector(OrderedJson& members) : _members(members) {}

    bool operator()(int, OrderedJson::parse_event_t event, OrderedJson& parsed) {
        using Event = OrderedJson::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            if (_depth == 0) _isObject = event == Event::object_start;
            ++_depth;
            break;
        case Event::key:
            if (_depth == 1) _key = parsed.get<std::string>();
            break;
        case Event::value:
            if (_depth == 1) Keep(parsed);
            break;
        case Event::object_end:
        case Event::array_end:
            --_depth;
            if (_depth == 1) Keep(parsed);
            break;
        }
        return true;
    }

    bool IsObject() const { return _isObject; }

private:
    void Keep(const OrderedJson& value) {
        if (_isObject) _members[_key] = value;
    }

    OrderedJson& _members;
    int _depth = 0;
    bool _isObject = false;
    std::string _key;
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

void StorageUtil::SaveText(std::string_view key, const std::string& text) {
    Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    store.SetString(key, text);
    SaveLogged(store, key);
}

std::optional<std::string> StorageUtil::LoadText(std::string_view key) {
    const Platform::KeyValueStore& store = Platform::CurrentKeyValueStore();
    try {
        std::optional<std::string> text = store.FindString(key);
        if (!text) {
            if (store.HasKey(key)) WarnUnreadable(key, std::string(NotATextReason) + ": " + store.DescribeValue(key));
            return std::nullopt;
        }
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
    OrderedJson members = OrderedJson::object();
    MemberCollector collector(members);
    try {
        (void)OrderedJson::parse(*text, OrderedJson::parser_callback_t(std::ref(collector)));
    } catch (const OrderedJson::exception& error) {
        if (!collector.IsObject()) {
            WarnUnreadable(key, error.what());
            return std::nullopt;
        }
        WarnUnreadable(key, std::string(error.what()) + "; the " + std::to_string(members.size()) +
                                " members before the fault are used");
        return members;
    }
    if (!collector.IsObject()) {
        WarnUnreadable(key, "the stored text is not a JSON object");
        return std::nullopt;
    }
    return members;
}

void StorageUtil::SaveObject(const nlohmann::ordered_json& object, std::string_view key) {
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
