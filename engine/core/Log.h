// Text from printf formats, and the log, which is standard error.
#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>

namespace lw {

// Out of line, so that the formatter is compiled once and not in every source that logs.
std::string formatPacked(std::string_view pattern, fmt::printf_args args);
void writeLogLine(std::string_view line);

/// Type-safe sprintf: "%s" takes a std::string, "%d" any integer.
template <class... Args>
std::string formatted(std::string_view pattern, const Args&... args) {
    return formatPacked(pattern, fmt::make_printf_args(args...));
}

template <class... Args>
void logLine(std::string_view pattern, const Args&... args) {
    writeLogLine(formatted(pattern, args...));
}

}  // namespace lw
