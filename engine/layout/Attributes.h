// The attributes of one element of a layout file. It remembers which were asked for, so that a mistyped
// one is an error and not a mystery. Everything here throws ParseError.
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "core/Geometry.h"

namespace lw {

class Attributes {
public:
    explicit Attributes(pugi::xml_node element) : mElement(element) {}

    std::string_view kind() const { return mElement.name(); }

    std::optional<std::string> text(const char* name);
    std::string requiredText(const char* name);
    float number(const char* name, float otherwise);
    bool flag(const char* name, bool otherwise);
    /// "X Y", or one value for both; each may be a percentage of `whole`.
    std::optional<Point> pair(const char* name, Size whole = {});

    void rejectUnasked() const;

private:
    pugi::xml_node mElement;
    std::set<std::string_view> mAsked;
};

}  // namespace lw
