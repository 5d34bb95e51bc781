// Small readers for the texts of resource files. They throw ParseError; Package::parse catches it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"

namespace lw {

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The pieces between separators, without the blanks around them. Empty pieces are left out.
std::vector<std::string_view> split(std::string_view text, char separator);

/// A finite number of a size that a resource can sensibly hold.
float parseNumber(std::string_view text);

/// "true" or "1", "false" or "0".
bool parseFlag(std::string_view text);

struct ParsedColor {
    Color color;
    float alpha;  // 0 to 1
};
/// "#RRGGBB" or "#RRGGBBAA".
ParsedColor parseColor(std::string_view text);

/// Bytes that are not UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace lw
