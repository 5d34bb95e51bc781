/*
 * Looks up values in an XML property list, where a dictionary is a flat run of keys, each followed
 * by its value. Lookups scan the keys in order. The nodes are only handles into the parsed
 * document, which nested dictionaries share.
 */
#include "services/PropertyList.h"

#include "core/Log.h"
#include "core/Parse.h"

namespace lw {

PropertyList::PropertyList(const std::string& xml) {
    const pugi::xml_parse_result result = mDocument->load_buffer(xml.data(), xml.size());
    if (!result) throw ParseError(result.description());
    mDictionary = mDocument->child("plist").child("dict");
    if (!mDictionary) throw ParseError("not a property list with a dictionary");
}

pugi::xml_node PropertyList::find(const std::string& key) const {
    for (const pugi::xml_node name : mDictionary.children("key")) {
        // In `<key>rate</key><real>5</real>` this gives the `real` element, as pugixml drops blank
        // text between elements by default. The first of duplicate keys wins.
        if (key == name.child_value()) return name.next_sibling();
    }
    return {};
}

pugi::xml_node PropertyList::require(const std::string& key) const {
    const pugi::xml_node value = find(key);
    if (!value) throw ParseError(formatted("\"%s\" is missing", key));
    return value;
}

std::vector<std::string> PropertyList::keys() const {
    std::vector<std::string> names;
    for (const pugi::xml_node name : mDictionary.children("key")) names.emplace_back(name.child_value());
    return names;
}

std::string PropertyList::text(const std::string& key) const {
    return require(key).child_value();
}

float PropertyList::number(const std::string& key) const {
    return parseNumber(require(key).child_value());
}

float PropertyList::number(const std::string& key, float otherwise) const {
    const pugi::xml_node value = find(key);
    // The default stands in only for an absent key; a value that is present is still parsed.
    return value ? parseNumber(value.child_value()) : otherwise;
}

bool PropertyList::flag(const std::string& key) const {
    const pugi::xml_node value = find(key);
    // The value is the element's name, as in `<true/>`, not its content.
    return value && parseFlag(value.name());
}

PropertyList PropertyList::dictionary(const std::string& key) const {
    // The copy shares ownership of the document, so the inner dictionary may outlive the outer
    // one.
    PropertyList inner = *this;
    inner.mDictionary = require(key);
    if (std::string_view(inner.mDictionary.name()) != "dict")
        throw ParseError(formatted("\"%s\" is not a dictionary", key));
    return inner;
}

}  // namespace lw
