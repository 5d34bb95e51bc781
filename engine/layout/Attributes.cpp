/*
 * Looks up the attributes of one XML element and turns their text into numbers, flags and pairs.
 * The typed readers go through text, which notes each attribute it finds, so rejectUnasked must
 * run after the last read or it refuses valid ones.
 */
#include "layout/Attributes.h"

#include "core/Log.h"
#include "core/Parse.h"
#include "layout/Clip.h"

namespace lw {

std::optional<std::string> Attributes::text(const char* name) {
    const pugi::xml_attribute attribute = mElement.attribute(name);
    if (!attribute) return std::nullopt;
    // Noted before the check for empty text, so an attribute left empty counts as asked for
    // although the caller sees it as absent.
    mAsked.insert(attribute.name());
    // A template that passes an attribute on leaves it empty when it has nothing to say.
    if (*attribute.value() == '\0') return std::nullopt;
    return attribute.value();
}

std::string Attributes::requiredText(const char* name) {
    const auto value = text(name);
    if (!value) throw ParseError(formatted("<%s> lacks \"%s\"", kind(), name));
    return *value;
}

float Attributes::number(const char* name, float otherwise) {
    const auto value = text(name);
    return value ? parseNumber(*value) : otherwise;
}

bool Attributes::flag(const char* name, bool otherwise) {
    const auto value = text(name);
    return value ? parseFlag(*value) : otherwise;
}

std::optional<Point> Attributes::pair(const char* name, Size whole) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    const auto words = split(*value, ' ');
    if (words.empty() || words.size() > 2)
        throw ParseError(formatted("%s=\"%s\" is not a pair", name, *value));
    // With one word, front and back are the same, so "50%" of 480 by 320 gives 240 and 160.
    return Point{parseLength(words.front(), whole.width), parseLength(words.back(), whole.height)};
}

void Attributes::rejectUnasked() const {
    for (const pugi::xml_attribute attribute : mElement.attributes()) {
        if (!mAsked.contains(attribute.name()))
            throw ParseError(formatted("<%s> has no attribute \"%s\"", kind(), attribute.name()));
    }
}

}  // namespace lw
