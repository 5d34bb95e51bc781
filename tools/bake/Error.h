// How the baker reports a bad source: an exception whose text starts with the file and line at fault.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace lw::bake {

struct Location {
    std::string file;
    int line = 0;  // 0 stands for the file as a whole

    std::string text() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }
};

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void fail(const Location& where, fmt::format_string<Args...> message, Args&&... args) {
    throw SourceError(where.text() + ": " + fmt::format(message, std::forward<Args>(args)...));
}

// For code that does not know which source it works for; a `blame` further up adds that.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> message, Args&&... args) {
    throw std::runtime_error(fmt::format(message, std::forward<Args>(args)...));
}

// Runs `work` and pins on `where` any failure that names no source yet.
template <typename Work>
auto blame(const Location& where, Work work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        fail(where, "{}", error.what());
    }
}

}  // namespace lw::bake
