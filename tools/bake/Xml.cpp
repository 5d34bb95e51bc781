/*
 * Parses a file with pugixml into a tree of Elements that own their strings, answers lookups in
 * that tree, and writes it back as text. Reader copies the nodes depth first, each element before
 * its children, so that line numbers can be counted in one forward pass over the text. The lookups
 * report a missing attribute or key at the element's own location, which points the message into
 * the source file.
 */
#include "Xml.h"

#include <algorithm>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "Expression.h"

namespace lw::bake {
namespace {

class Reader {
public:
    explicit Reader(const fs::path& file) : mFile(file), mText(readFile(file)) {}

    Element root() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(mText.data(), mText.size());
        if (!result) fail(locate(result.offset), "{}", result.description());
        const pugi::xml_node second = document.document_element().next_sibling();
        // pugixml accepts a second element after the root, and document_element() would silently
        // return just the first.
        if (second) fail(locate(second.offset_debug()), "content after the root element");
        return convert(document.document_element());
    }

private:
    Element convert(pugi::xml_node node) {
        Element element{.name = node.name(), .text = node.value(), .where = locate(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // The parser lets a repeated attribute through, and find() would then see just the
            // first of the two.
            if (element.find(attribute.name())) fail(element.where, "'{}' is given twice", attribute.name());
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children()) element.children.push_back(convert(child));
        return element;
    }

    // Offsets come in rising order.
    Location locate(std::ptrdiff_t offset) {
        offset = std::clamp(offset, mCounted, std::ssize(mText));
        mLine += static_cast<int>(std::count(mText.begin() + mCounted, mText.begin() + offset, '\n'));
        mCounted = offset;
        return {mFile, mLine};
    }

    std::string mFile;
    std::string mText;
    // The newlines before this offset are already in mLine.
    std::ptrdiff_t mCounted = 0;
    int mLine = 1;
};

// Adds no indentation or line breaks, since they would become part of the text around them.
void write(const Element& element, std::string& out) {
    if (element.isText()) {
        out += escapeXml(element.text);
        return;
    }
    out.append("<").append(element.name);
    for (const auto& [name, value] : element.attributes) {
        out.append(" ").append(name).append("=\"").append(escapeXml(value)).append("\"");
    }
    if (element.children.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    for (const Element& child : element.children) write(child, out);
    out.append("</").append(element.name).append(">");
}

}  // namespace

const std::string* Element::find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

// An attribute that is present but empty counts as given, so the fallback does not replace it.
std::string Element::get(std::string_view attribute, const char* fallback) const {
    if (const std::string* value = find(attribute)) return *value;
    if (!fallback) fail(where, "<{}> needs '{}'", name, attribute);
    return fallback;
}

double Element::number(std::string_view attribute, std::optional<double> fallback) const {
    // The fallback stands in for a missing attribute, not for a malformed one.
    if (fallback && !find(attribute)) return *fallback;
    return blame(where, [&] { return Value(get(attribute)).number(); });
}

std::string Element::content() const {
    std::string all;
    // Child elements have no text of their own, so "a<b>c</b>d" gives "ad".
    for (const Element& child : children) all += child.text;
    return all;
}

const Element& Element::entry(std::string_view key) const {
    // Keys and values alternate, so the key at i has its value at i + 1; the bound skips a last
    // key without one. This relies on the parser dropping text that is all whitespace, which would
    // shift the pairs. The first of two equal keys wins.
    for (std::size_t i = 0; i + 1 < children.size(); i += 2) {
        if (children[i].content() == key) return children[i + 1];
    }
    fail(where, "the key '{}' is missing", key);
}

void Element::visit(const std::function<void(const Element&)>& visitor) const {
    if (isText()) return;
    visitor(*this);
    for (const Element& child : children) child.visit(visitor);
}

std::string Element::xml() const {
    std::string out;
    write(*this, out);
    return out;
}

Element readXml(const fs::path& file) {
    return Reader(file).root();
}

std::string escapeXml(std::string_view text) {
    std::string out;
    for (const char letter : text) {
        switch (letter) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\n': out += "&#10;"; break;  // a bare one in an attribute would be read as a blank
            default: out += letter;
        }
    }
    return out;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    // Any run of whitespace separates, so " 1  2 " gives "1" and "2", and a blank text gives an
    // empty vector.
    return {std::istream_iterator<std::string>(in), {}};
}

// The entries go in as they are, so the caller must have escaped their text.
std::string propertyList(std::string_view entries) {
    return fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n{}</dict>\n</plist>\n",
        entries);
}

}  // namespace lw::bake
