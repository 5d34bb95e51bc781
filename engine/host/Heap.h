// Tunes the C library's allocator for pictures, which are most of the game's memory. Touching fresh pages
// costs more than decoding into them, so a freed picture's pages serve the next, whichever thread wants them.
// What is still free a little later goes back to the system, or the program would keep the size of its
// heaviest screen.
#pragma once

namespace lw {

/// Before any other thread starts.
void keepFreedMemory();
void returnFreedMemory();

}  // namespace lw
