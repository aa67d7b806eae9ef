/*
 * Builds the errors for types that constructor injection can't make; both functions always leave
 * by throwing.
 */
#include "framework/core/constructor_injection.h"

#include <string>

#include "framework/core/tavix_exception.h"
#include "framework/core/type_name.h"

namespace Tavix::Dependency::Detail {

void ThrowAbstractConstruction(std::type_index type) {
    throw TavixException("Can't construct " + QualifiedTypeName(type) +
                         ": it is abstract. Bind it to an implementation with Bind<T, TImpl>().");
}

// The index into the span is the parameter count itself: {true, false, true} yields "0, 2" in the
// message, meaning constructors taking no and two references. With no true entry the list stays
// empty, which selects the first of the two messages.
void ThrowNoSingleConstructor(std::type_index type, std::span<const bool> constructibleArities) {
    std::string found;
    for (std::size_t arity = 0; arity < constructibleArities.size(); ++arity) {
        if (!constructibleArities[arity]) continue;
        found += found.empty() ? "" : ", ";
        found += std::to_string(arity);
    }
    const std::string name = QualifiedTypeName(type);
    const std::string rule = ": it needs exactly one public constructor whose parameters are all "
                             "references (T& or const T&), at most " +
                             std::to_string(MaxInjectedParameters) + " of them";
    // Two constructors of equal arity make the probe ambiguous, so that arity reads as false and
    // ends up here.
    if (found.empty())
        throw TavixException("Can't construct " + name + rule +
                             ", and it has none (or several taking the same number of parameters).");
    throw TavixException("Can't construct " + name + rule + ", but it has several (taking " + found +
                         " parameters).");
}

} // namespace Tavix::Dependency::Detail
