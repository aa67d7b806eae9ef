#pragma once
// The designers' ragdoll recorder (`runner-ragdoll-recorder`): opens the template
// assets/templates/RagdollRecorder.json, a floor marked in metres, an optional wall and the
// stick figure of RagdollRecorder (ragdoll_recorder.h), and records takes of the thrown ragdoll
// as motions of a motion library, which the finish track's ragdoll presets name.
//
//   runner-ragdoll-recorder [--help] [--assets DIR] [--motion NAME [--library NAME]] [--power P]
//                           [--height H] [--force-mode MODE] [--animation-time T] [--wall Z]
//                           [--headless | --screenshot FILE [--frames N]] [--max-seconds S]
//
// In a window every click throws the figure or ends the take. With --headless (no display
// needed) or --screenshot (drawn offscreen) one take runs by itself: the figure is thrown at the
// start and the take ends once it lies still, or after --max-seconds; --screenshot writes the
// frame --frames frames after the throw (else the last one). Each ended take prints its distance
// and duration and, with --motion, the library file written and the preset that plays it.

#include <ostream>
#include <span>
#include <string_view>

namespace Game::Tools {

int RunRagdollRecorderTool(std::span<const std::string_view> arguments, std::string_view defaultAssets,
                           std::ostream& out, std::ostream& errors);

} // namespace Game::Tools
