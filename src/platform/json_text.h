#pragma once
// Designer files as JSON: one parser for all of them, which refuses a key given twice in one
// object (the plain parser would keep the last silently), and one way to show a value in a
// message without echoing a huge array whole.

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

/// A key given twice in one object; Path() is where, as "children[2].name".
class DuplicateJsonKey : public std::runtime_error {
public:
    explicit DuplicateJsonKey(std::string path)
        : std::runtime_error(path + " is given twice; keep one of the two"), _path(std::move(path)) {}
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// Parses `text`. Throws nlohmann::json::exception for text that is not JSON and
/// DuplicateJsonKey for a key given twice.
nlohmann::json ParseJsonText(std::string_view text);

/// `value` for a message: its JSON text when that is short, else its kind and size
/// ("an array of 20000 elements").
std::string DescribeJsonValue(const nlohmann::json& value);

} // namespace Platform
