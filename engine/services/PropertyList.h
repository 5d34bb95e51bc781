// One dictionary of an XML property list. Everything here throws ParseError on a malformed list.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace lw {

class PropertyList {
public:
    /// The root dictionary of the document `xml`.
    explicit PropertyList(const std::string& xml);

    std::vector<std::string> keys() const;
    std::string text(const std::string& key) const;
    float number(const std::string& key) const;
    float number(const std::string& key, float otherwise) const;
    /// False if there is no such key.
    bool flag(const std::string& key) const;
    PropertyList dictionary(const std::string& key) const;

private:
    pugi::xml_node find(const std::string& key) const;
    pugi::xml_node require(const std::string& key) const;

    std::shared_ptr<pugi::xml_document> mDocument = std::make_shared<pugi::xml_document>();
    pugi::xml_node mDictionary;
};

}  // namespace lw
