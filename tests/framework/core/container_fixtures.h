#pragma once
// Small service types for the container tests, with qualified names the messages can show.

#include <functional>
#include <string>
#include <vector>

#include "framework/core/tavix_exception.h"
#include "framework/core/type_descriptor.h"

namespace Fixtures {

/// Runs `action` and returns the message of the TavixException it threw, or a note that it did not.
inline std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Tavix::TavixException& error) {
        return error.what();
    }
    return "(no TavixException)";
}

/// Records the order in which services are constructed and destroyed.
struct Journal {
    std::vector<std::string> entries;
};

struct Alpha {};
struct Beta {};
struct Unbound {};

/// Counts live objects of a type.
template <int Tag>
struct Counted {
    static inline int alive = 0;
    static inline int made = 0;
    Counted() {
        ++alive;
        ++made;
    }
    Counted(const Counted&) {
        ++alive;
        ++made;
    }
    ~Counted() { --alive; }
};

struct IService {
    virtual ~IService() = default;
    virtual int Value() const = 0;
};

// Another base placed first, so the IService subobject does not start at the object's address.
struct Padding {
    virtual ~Padding() = default;
    long padding = 0;
};

struct ServiceImpl : Padding, IService {
    int Value() const override { return 7; }
};

// A framework base that needs its descendants to declare their direct base, as controllers do.
template <class T = void>
class Controller;

template <>
class Controller<void> {
    TAVIX_REQUIRE_BASE_DECLARATION()
    TAVIX_BASE(Controller<>, void)
public:
    virtual ~Controller() = default;
};

template <class T>
class Controller : public Controller<> {
    TAVIX_BASE(Controller<T>, Controller<>)
public:
    T Data{};
};

} // namespace Fixtures
