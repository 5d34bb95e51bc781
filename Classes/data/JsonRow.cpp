#include "data/JsonRow.h"

#include <json/reader.h>
#include <json/value.h>

#include <map>
#include <memory>

namespace lw::game {

namespace {

Json::Value parsed(std::string_view document) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    if (!reader->parse(document.data(), document.data() + document.size(), &root, nullptr)) return {};
    return root;
}

}  // namespace

JsonRow JsonRow::parse(std::string_view document) {
    static std::map<std::string, Json::Value, std::less<>> roots;
    auto found = roots.find(document);
    if (found == roots.end()) found = roots.emplace(document, parsed(document)).first;
    return JsonRow(found->second);
}

JsonRow JsonRow::operator[](std::string_view member) const {
    const Json::Value* found =
        isObject() ? mValue->find(member.data(), member.data() + member.size()) : nullptr;
    return JsonRow(found ? *found : Json::Value::nullSingleton());
}

std::vector<JsonRow> JsonRow::rows() const {
    std::vector<JsonRow> all;
    if (!mValue->isArray()) return all;
    for (const Json::Value& element : *mValue) all.push_back(JsonRow(element));
    return all;
}

bool JsonRow::isObject() const {
    return mValue->isObject();
}

int JsonRow::integer() const {
    return mValue->isConvertibleTo(Json::intValue) ? mValue->asInt() : 0;
}

double JsonRow::number() const {
    return mValue->isNumeric() ? mValue->asDouble() : 0;
}

bool JsonRow::flag() const {
    return mValue->isConvertibleTo(Json::booleanValue) && mValue->asBool();
}

std::string JsonRow::text() const {
    return mValue->isString() ? mValue->asString() : std::string();
}

}  // namespace lw::game
