/*
 * Expands printf patterns through fmt and writes finished lines to stderr.
 */
#include "core/Log.h"

#include <cstdio>

namespace lw {

std::string formatPacked(std::string_view pattern, fmt::printf_args args) {
    return fmt::vsprintf(fmt::string_view(pattern), args);
}

void writeLogLine(std::string_view line) {
    // The precision is needed because a string_view need not be null-terminated.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace lw
