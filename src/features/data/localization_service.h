#pragma once

namespace Tavix::Hyper::Game::Services {

/// The feature modules' texts are shown as the settings assets and the code give them,
/// untranslated: this service has no operations; it is bound so that a module's controllers can
/// take it like the other shared services.
class LocalizationService {};

} // namespace Tavix::Hyper::Game::Services
