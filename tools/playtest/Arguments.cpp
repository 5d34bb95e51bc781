/*
 * Reads the words from left to right, taking the script as a bare word and each option together
 * with the word after it.
 */
#include "Arguments.h"

#include <charconv>

#include "host/Window.h"

namespace lw::playtest {

Arguments readArguments(const std::vector<std::string_view>& words, const char* usage) {
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Only the first bare word is the script; a second is treated as an option and ends in the
        // usage message.
        if (!word->starts_with("-") && arguments.script.empty()) {
            arguments.script = *word;
            continue;
        }
        const std::string_view option = *word;
        if (++word == words.end()) throw Failure(usage);
        if (option == "--seed") {
            const auto [end, error] = std::from_chars(word->begin(), word->end(), arguments.options.seed);
            // The number must fill the word, so "12x" is refused.
            if (error != std::errc{} || end != word->end()) throw Failure(usage);
        } else if (option == "--save") {
            arguments.options.saveDirectory = *word;
        } else if (option == "--size") {
            arguments.options.size = parseWindowSize(*word);
        } else {
            throw Failure(usage);
        }
    }
    return arguments;
}

}  // namespace lw::playtest
