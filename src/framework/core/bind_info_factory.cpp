/*
 * Throws the errors of recipe bindings, naming the service type, on behalf of
 * BindInfoFactory::Make.
 */
#include "framework/core/bind_info_factory.h"

#include "framework/core/tavix_exception.h"
#include "framework/core/type_name.h"

namespace Tavix::Dependency::Detail {

// If the recipe for A requests B and B's recipe requests A, the second Make for A finds _isMaking
// still set and ends here.
void ThrowRecipeReentered(std::type_index serviceType) {
    const std::string name = QualifiedTypeName(serviceType);
    throw TavixException("Circular dependency: making " + name + " requested " + name +
                         " again. Break the cycle between the constructors involved.");
}

void ThrowRecipeMadeNothing(std::type_index serviceType) {
    throw TavixException("The recipe bound for " + QualifiedTypeName(serviceType) +
                         " returned no object.");
}

} // namespace Tavix::Dependency::Detail
