#include "framework/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tavix {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// "(anonymous namespace)" is how the demangler names unnamed namespaces; a stored key must not
// depend on it, so it is dropped.
std::string Qualify(std::string name) {
    const std::string anonymous = "(anonymous namespace)::";
    for (auto at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous))
        name.erase(at, anonymous.size());
    std::string result;
    result.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            result += '.';
            ++i;
        } else {
            result += name[i];
        }
    }
    return result;
}

} // namespace

std::string QualifiedTypeName(const std::type_info& type) { return Qualify(Demangle(type.name())); }

std::string QualifiedTypeName(std::type_index type) { return Qualify(Demangle(type.name())); }

std::string ShortTypeName(const std::type_info& type) { return ShortTypeName(std::type_index(type)); }

std::string ShortTypeName(std::type_index type) {
    std::string qualified = QualifiedTypeName(type);
    // The short name starts after the last '.' that lies outside any template argument list.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        char c = qualified[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (c == '.' && depth == 0) start = i + 1;
    }
    return qualified.substr(start);
}

} // namespace Tavix
