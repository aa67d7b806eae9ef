#pragma once
// The faults of settings assets. Readers and record checks throw FieldError (where inside the
// record, and what is wrong); the loader turns it into SettingsError, which also names the file.
// Start-up reports a SettingsError and stops.

#include <stdexcept>
#include <string>

namespace Game::Configs {

/// A settings asset that cannot be used. what() is "<file>: <detail>", for example
/// "assets/settings/WallSettings.json: BrickSize.y must be > 0".
class SettingsError : public std::runtime_error {
public:
    SettingsError(std::string file, std::string field, const std::string& detail);

    /// The file as it was given to the loader.
    const std::string& File() const { return _file; }
    /// The stored path of the faulty field ("BrickSize.y", "_levels[3].Segments[2]._value");
    /// empty when the file as a whole is at fault (unreadable, not JSON).
    const std::string& Field() const { return _field; }

private:
    std::string _file;
    std::string _field;
};

/// A fault inside one record. what() is the detail without the file: "BrickSize.y must be > 0".
class FieldError : public std::runtime_error {
public:
    FieldError(std::string field, const std::string& detail);

    /// The stored path of the faulty field; empty for the top level of the record.
    const std::string& Field() const { return _field; }

private:
    std::string _field;
};

} // namespace Game::Configs
