// The expressions that templates write between braces (docs/resources.md).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lw::bake {

// A number or a text. Attributes are texts, so a text that spells a number counts as that number.
class Value {
public:
    Value(double number) : mContent(number) {}
    Value(std::string text) : mContent(std::move(text)) {}

    std::optional<double> asNumber() const;
    double number() const;  // throws for any other text
    std::string text() const;
    bool isTrue() const;

private:
    std::variant<double, std::string> mContent;
};

// Finds the value of a name, or null.
using Names = std::function<const Value*(std::string_view)>;

Value evaluate(std::string_view expression, const Names& names);

// Replaces each {expression} in `text`.
Value interpolate(std::string_view text, const Names& names);

}  // namespace lw::bake
