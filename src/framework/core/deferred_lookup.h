#pragma once
// Lets a template name members of a class that is still incomplete where the template is
// defined (contexts and controllers refer to each other): the members are then looked up where
// the template is used, when both are complete.

namespace Tavix::Essence::Detail {

/// `value` as an expression whose type depends on Dependent.
template <class Dependent, class U>
U& Deferred(U& value) {
    return value;
}

} // namespace Tavix::Essence::Detail
