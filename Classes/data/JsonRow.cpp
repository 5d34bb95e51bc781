/*
 * Reads content documents through light views that point into parsed values kept for the whole
 * run. rowsUnder first cuts a document into its top-level members by counting brackets, then
 * parses just the member asked for. Both steps go through `remembered`, so a repeated request
 * costs a lookup.
 */
#include "data/JsonRow.h"

#include <json/reader.h>
#include <json/value.h>

#include <map>
#include <memory>

namespace lw::game {

namespace {

Json::Value parsed(std::string_view document) {
    static const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    // A text that fails to parse becomes a null value, which has no rows or members.
    if (!reader->parse(document.data(), document.data() + document.size(), &root, nullptr)) return {};
    return root;
}

/// The text of each array or object directly inside a document's root, by its name.
using Members = std::map<std::string_view, std::string_view>;

// In {"a":[1,{"b":2}]} the "[" raises the depth to 2 and marks the start; the inner braces go to 3
// and back; the "]" stores the whole array under "a".
Members membersOf(std::string_view document) {
    Members members;
    std::string_view name;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t at = 0; at < document.size(); ++at) {
        const char c = document[at];
        if (c == '"') {
            // Strings are skipped whole so that brackets inside them are not counted. A backslash
            // skips two characters, so an escaped quote does not end the string.
            const std::size_t first = ++at;
            while (at < document.size() && document[at] != '"') at += document[at] == '\\' ? 2 : 1;
            if (depth == 1) name = document.substr(first, at - first);
        } else if (c == '[' || c == '{') {
            if (++depth == 2) start = at;
        } else if (c == ']' || c == '}') {
            if (depth-- == 2) members[name] = document.substr(start, at + 1 - start);
        }
    }
    // Unbalanced brackets make the whole document count as empty.
    return depth == 0 ? members : Members();
}

/// What `work` makes of a text, worked out once for each text. The result may point into the text.
template <auto work>
const auto& remembered(std::string_view text) {
    static std::map<std::string, decltype(work(text)), std::less<>> results;
    auto found = results.find(text);
    if (found == results.end()) {
        found = results.try_emplace(std::string(text)).first;
        // The work runs on the map's own copy of the text, not the caller's. Map nodes never move,
        // so views into that copy and references to the result stay valid.
        found->second = work(found->first);
    }
    return found->second;
}

}  // namespace

std::vector<JsonRow> rowsUnder(std::string_view document, std::string_view key) {
    const Members& members = remembered<membersOf>(document);
    const auto found = members.find(key);
    return found == members.end() ? std::vector<JsonRow>() : JsonRow::parse(found->second).rows();
}

JsonRow JsonRow::parse(std::string_view document) {
    return JsonRow(remembered<parsed>(document));
}

JsonRow JsonRow::operator[](std::string_view member) const {
    // find may be called on an object or null only, hence the test.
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
    // 2.7 reads as 2, but a number beyond the range of int, such as 3e9, reads as 0.
    return mValue->isConvertibleTo(Json::intValue) ? mValue->asInt() : 0;
}

double JsonRow::number() const {
    return mValue->isNumeric() ? mValue->asDouble() : 0;
}

bool JsonRow::flag() const {
    // A number other than 0 counts as true; the text "true" does not.
    return mValue->isConvertibleTo(Json::booleanValue) && mValue->asBool();
}

std::string JsonRow::text() const {
    return mValue->isString() ? mValue->asString() : std::string();
}

}  // namespace lw::game
