#pragma once
// Where a reader stands inside a settings record, as the stored path that error messages show:
// field names joined with '.', list positions in brackets ("_levels[3].Segments[2]._value").
// One growing text: entering a field appends to it and leaving the scope cuts it back, so
// reading a record builds no string per field.
//
// A record's own checks (its Validate(const FieldPath&) const) report through FailAt and
// RejectAt with a path relative to the record.

#include <cstddef>
#include <string>
#include <string_view>

namespace Game::Configs {

class FieldPath {
public:
    /// Restores the path to what it was when the scope was entered.
    class [[nodiscard]] Scope {
    public:
        ~Scope() { _path._text.resize(_length); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class FieldPath;
        Scope(FieldPath& path, std::size_t length) : _path(path), _length(length) {}

        FieldPath& _path;
        std::size_t _length;
    };

    /// The path of the place being read; empty for the top level.
    const std::string& Text() const { return _text; }

    /// Steps into the field `name` of the current record until the scope ends.
    Scope Enter(std::string_view name);
    /// Steps into position `index` of the current list until the scope ends.
    Scope EnterIndex(std::size_t index);

    /// `relative` ("Steps", "_levels[3]._value", "[2]"; empty for this place) seen from the top.
    std::string Resolve(std::string_view relative) const;

    /// Throws "<path> <predicate>", the message for a field that breaks a rule ("BrickSize.y
    /// must be > 0"). The top level is called "the top level".
    [[noreturn]] void Fail(std::string_view predicate) const { FailAt({}, predicate); }
    [[noreturn]] void FailAt(std::string_view relative, std::string_view predicate) const;

    /// Throws "<path>: <reason>", the message for a fault stated about a field ("_value: no
    /// road with id 17"); at the top level the reason alone.
    [[noreturn]] void Reject(std::string_view reason) const { RejectAt({}, reason); }
    [[noreturn]] void RejectAt(std::string_view relative, std::string_view reason) const;

private:
    std::string _text;
};

} // namespace Game::Configs
