#pragma once
// Which host the application runs in. The device host behaves as on a phone; the editor host
// (the level editor, and `runner --host editor`) keeps running when its window loses focus.

namespace Tavix::Essence {

enum class ApplicationHost { Device, Editor };

} // namespace Tavix::Essence
