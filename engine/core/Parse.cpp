/*
 * Turns text into numbers, flags, colours and characters. The parse functions accept a value only
 * if the whole text fits, and otherwise throw a ParseError quoting it. The UTF-8 decoder instead
 * never fails: it puts a replacement character where bytes do not form a sequence.
 */
#include "core/Parse.h"

#include <bit>
#include <charconv>

#include "core/Log.h"

namespace lw {
namespace {

constexpr float kLargestNumber = 1e6f;
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr std::string_view kBlanks = " \t\r\n";

}  // namespace

// Blanks around pieces are trimmed and blank pieces dropped: "a, ,b" gives "a" and "b". The pieces
// point into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        // The last piece has no separator after it, so the extra one must not run past the end.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const std::size_t first = piece.find_first_not_of(kBlanks);
        if (first != std::string_view::npos)
            pieces.push_back(piece.substr(first, piece.find_last_not_of(kBlanks) + 1 - first));
    }
    return pieces;
}

float parseNumber(std::string_view text) {
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Written as a negated comparison so that NaN, which from_chars can read, is refused too.
    if (error != std::errc{} || end != text.end() || !(std::abs(number) <= kLargestNumber)) {
        throw ParseError(formatted("\"%s\" is not a number", text));
    }
    return number;
}

bool parseFlag(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw ParseError(formatted("\"%s\" is neither true nor false", text));
}

ParsedColor parseColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    std::uint32_t bits = 0;
    // At most eight hex digits get this far, so 32 bits cannot overflow.
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        throw ParseError(formatted("\"%s\" is not a colour", text));
    }
    // Makes both forms RRGGBBAA: #FF8000 becomes FF8000FF, which is 255, 128, 0 and alpha 1.
    if (!hasAlpha) bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {{byte(24), byte(16), byte(8)}, static_cast<float>(byte(0)) / 255};
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the length: none for ASCII, two to four for a lead byte, one
        // for a stray continuation byte. E2 82 AC has length 3 and yields 20AC.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7FU >> length);
        int owed = length - 1;
        // A byte that does not continue the sequence is left for the next round, so C3 41 gives a
        // replacement character and then "A".
        for (; owed > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --owed) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        const bool whole = length == 0 || (length >= 2 && length <= 4 && owed == 0);
        decoded += whole ? character : kReplacementCharacter;
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t character : text) {
        // Counts the continuation bytes: 20AC passes two thresholds, so it is written as E2 and
        // then 82 AC.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        encoded += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
        while (following-- > 0) encoded += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
    }
    return encoded;
}

}  // namespace lw
