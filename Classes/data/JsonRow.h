// A forgiving view of a content document, for the readers: whatever is missing or of the wrong type
// reads as nothing, zero, false or the empty text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

namespace lw::game {

class JsonRow {
public:
    /// The root of a document. Each text is parsed once and kept for the rest of the run.
    static JsonRow parse(std::string_view document);

    JsonRow operator[](std::string_view member) const;
    std::vector<JsonRow> rows() const;
    bool isObject() const;

    /// Fractions are cut towards zero.
    int integer() const;
    double number() const;
    float single() const { return static_cast<float>(number()); }
    bool flag() const;
    std::string text() const;

private:
    explicit JsonRow(const Json::Value& value) : mValue(&value) {}

    const Json::Value* mValue;
};

/// The rows that a document lists under `key`. Only those are parsed: a level needs a small share of the
/// large documents, and parsing them whole takes longer than a frame.
std::vector<JsonRow> rowsUnder(std::string_view document, std::string_view key);

}  // namespace lw::game
