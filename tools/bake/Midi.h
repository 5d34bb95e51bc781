// As much of a standard MIDI file as it takes to loop it.
#pragma once

#include <string>
#include <string_view>

namespace lw::bake {

// The length in seconds, to the nearest beat. Throws unless there is one tempo and all voices end together.
double loopLength(std::string_view midi);

// Adds a silent track of this length, which keeps a synthesiser going while the last notes ring out.
std::string prolonged(std::string midi, double seconds);

}  // namespace lw::bake
