// An XML tree in which every element remembers the line that it came from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Error.h"
#include "System.h"

namespace lw::bake {

struct Attribute {
    std::string name;
    std::string value;
};

struct Element {
    std::string name;  // empty for a run of text
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    Location where;

    bool isText() const { return name.empty(); }

    const std::string* find(std::string_view attribute) const;
    // Without a fallback, these fail when the attribute is missing.
    std::string get(std::string_view attribute, const char* fallback = nullptr) const;
    double number(std::string_view attribute, std::optional<double> fallback = {}) const;

    // The text directly inside this element.
    std::string content() const;
    // The value under `key` in a property list's <dict>.
    const Element& entry(std::string_view key) const;

    // Calls `visitor` for this element and every element below it.
    void visit(const std::function<void(const Element&)>& visitor) const;

    std::string xml() const;
};

// The root element of a file.
Element readXml(const fs::path& file);

std::string escapeXml(std::string_view text);

// The parts of `text` between blanks.
std::vector<std::string> words(const std::string& text);

// A whole property list file around the entries of its root dictionary.
std::string propertyList(std::string_view entries);

}  // namespace lw::bake
