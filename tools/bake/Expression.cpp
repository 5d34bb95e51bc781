/*
 * Evaluates the small expressions that stand in braces in a text. interpolate finds the braces and
 * hands what is between them to evaluate, whose Evaluator reads from left to right and computes as
 * it goes, with no tree in between. Its methods call one another from the loosest binding to the
 * tightest: choice, disjunction, conjunction, negation, binary, operand. A Value is a number or a
 * text, and a text that reads as a number counts as one. Failures quote the expression but not its
 * source, which a caller has to add.
 */
#include "Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "Error.h"

namespace lw::bake {
namespace {

using Arguments = std::vector<Value>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// No list of arguments can be longer, so this means no upper limit.
constexpr std::size_t kMany = SIZE_MAX;

Value truth(bool holds) {
    return holds ? 1.0 : 0.0;
}

// Throws if either side is not a number, so texts can be compared for equality but not for order.
bool isLess(const Value& a, const Value& b) {
    return a.number() < b.number();
}

// 1 and '1.0' are equal because both read as numbers. If either does not, the texts must match
// exactly.
bool isEqual(const Value& a, const Value& b) {
    return a.asNumber() && b.asNumber() ? a.number() == b.number() : a.text() == b.text();
}

// The SplitMix64 finaliser: every input bit stirs every output bit.
std::uint64_t stir(std::uint64_t bits) {
    // Without this sum, zero would stay zero through all the steps below.
    bits += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

// The same arguments give the same result in every run, so the baked output can be repeated.
// Numbers enter as text and so with five decimals at most.
Value noise(const Arguments& arguments) {
    std::uint64_t bits = 0;
    for (const Value& argument : arguments) {
        for (const unsigned char letter : argument.text()) bits = stir(bits ^ letter);
        // Marks the end of an argument, so that ('ab', 'c') and ('a', 'bc') differ.
        bits = stir(bits);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them to at least 0 and
    // below 1.
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

Value pick(const Arguments& arguments) {
    // The index is itself argument 0, so choices count from 1: pick(2, 'a', 'b') gives 'b', and
    // 2.9 does the same. An index of 3 would equal the size of the list and fails.
    const double index = std::floor(arguments[0].number());
    if (index < 1 || index >= static_cast<double>(arguments.size()))
        fail("pick has no choice number {}", index);
    return arguments[static_cast<std::size_t>(index)];
}

Value pad(const Arguments& arguments) {
    constexpr double kMostDigits = 20;
    // pad(7, 3) gives 007; a text that is already longer stays whole. The width is kept to 1 to 20
    // before the cast.
    const int digits = static_cast<int>(std::clamp(arguments[1].number(), 1.0, kMostDigits));
    return fmt::format("{:0>{}}", arguments[0].text(), digits);
}

struct Function {
    std::string_view name;
    std::size_t fewest, most;
    Value (*apply)(const Arguments&);
};

constexpr Function kFunctions[] = {
    {"sin", 1, 1, [](const Arguments& a) -> Value { return std::sin(a[0].number() * kRadiansPerDegree); }},
    {"cos", 1, 1, [](const Arguments& a) -> Value { return std::cos(a[0].number() * kRadiansPerDegree); }},
    {"abs", 1, 1, [](const Arguments& a) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, 1, [](const Arguments& a) -> Value { return std::floor(a[0].number()); }},
    {"sqrt", 1, 1, [](const Arguments& a) -> Value { return std::sqrt(a[0].number()); }},
    {"min", 2, kMany, [](const Arguments& a) { return *std::ranges::min_element(a, isLess); }},
    {"max", 2, kMany, [](const Arguments& a) { return *std::ranges::max_element(a, isLess); }},
    {"pad", 2, 2, pad},
    {"pick", 2, kMany, pick},
    {"noise", 1, kMany, noise},
};

struct Operator {
    std::string_view token;
    int rank;  // a higher one binds tighter
    Value (*apply)(const Value&, const Value&);
};

constexpr int kComparisonRank = 1;

// A token comes before any that is a prefix of it.
constexpr Operator kOperators[] = {
    {"==", 1, [](const Value& a, const Value& b) { return truth(isEqual(a, b)); }},
    {"!=", 1, [](const Value& a, const Value& b) { return truth(!isEqual(a, b)); }},
    {"<=", 1, [](const Value& a, const Value& b) { return truth(!isLess(b, a)); }},
    {">=", 1, [](const Value& a, const Value& b) { return truth(!isLess(a, b)); }},
    {"<", 1, [](const Value& a, const Value& b) { return truth(isLess(a, b)); }},
    {">", 1, [](const Value& a, const Value& b) { return truth(isLess(b, a)); }},
    {"+", 2,
     [](const Value& a, const Value& b) {
         // Adds if both sides read as numbers, and otherwise joins: '2' + '3' is 5, but 'a' + 1 is
         // a1.
         return a.asNumber() && b.asNumber() ? Value(a.number() + b.number()) : Value(a.text() + b.text());
     }},
    {"-", 2, [](const Value& a, const Value& b) -> Value { return a.number() - b.number(); }},
    {"*", 3, [](const Value& a, const Value& b) -> Value { return a.number() * b.number(); }},
    {"/", 3, [](const Value& a, const Value& b) -> Value { return a.number() / b.number(); }},
    {"%", 3,
     [](const Value& a, const Value& b) -> Value {
         // Rounding down gives the result the sign of the divisor, so angles wrap round: -1 % 360
         // is 359.
         return a.number() - b.number() * std::floor(a.number() / b.number());
     }},
};

bool isNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

// Works an expression out while reading it. A branch not taken is read with `live` false: its syntax and
// names are checked, and nothing is computed.
class Evaluator {
public:
    Evaluator(std::string_view text, const Names& names) : mText(text), mRest(text), mNames(names) {}

    // Anything left over is an error; otherwise "1 2" would quietly give 1.
    Value whole() {
        Value value = choice(true);
        skipBlanks();
        if (!mRest.empty()) reject(fmt::format("unexpected '{}'", mRest));
        return value;
    }

private:
    // Both branches are always read, to get past their text, but at most one is live. Calling
    // choice again for the last branch makes a ? b : c ? d : e group to the right.
    Value choice(bool live) {
        Value test = disjunction(live);
        if (!take("?")) return test;
        const Value ifTrue = choice(live && test.isTrue());
        expect(":");
        const Value ifFalse = choice(live && !test.isTrue());
        return test.isTrue() ? ifTrue : ifFalse;
    }

    Value disjunction(bool live) {
        // The right side is called first in the loop below. Were left.isTrue() tested first, C++
        // would skip the call and leave the rest of the expression unread. Without an "or", the
        // value passes through unchanged; with one, it becomes 1 or 0.
        Value left = conjunction(live);
        while (take("or")) left = truth(conjunction(live && !left.isTrue()).isTrue() || left.isTrue());
        return left;
    }

    Value conjunction(bool live) {
        // As with "or", the right side has to be read even when the left has settled the result.
        Value left = negation(live);
        while (take("and")) left = truth(negation(live && left.isTrue()).isTrue() && left.isTrue());
        return left;
    }

    Value negation(bool live) {
        // Takes in a whole comparison, so "not a == b" means not (a == b).
        return take("not") ? truth(!negation(live).isTrue()) : binary(kComparisonRank, live);
    }

    // Climbs by rank. In 1 + 2 * 3, the right side of + is read from rank 3 up and so takes in the
    // product, which gives 7. In 8 - 3 - 2 it stops before the second minus, so the loop works out
    // 5 and then 3.
    Value binary(int lowestRank, bool live) {
        Value left = operand(live);
        for (;;) {
            const auto* found = std::ranges::find_if(kOperators, [&](const Operator& candidate) {
                // The rank must be tested first, because a successful take uses the token up, and
                // one that binds too loosely belongs to a caller.
                return candidate.rank >= lowestRank && take(candidate.token);
            });
            if (found == std::end(kOperators)) return left;
            const Value right = binary(found->rank + 1, live);
            if (live) left = finite(found->apply(left, right));
        }
    }

    Value operand(bool live) {
        // A minus sign binds tighter than any operator, so -2 * 3 is (-2) * 3.
        if (take("-")) {
            const Value value = operand(live);
            return live ? Value(-value.number()) : value;
        }
        if (take("(")) {
            Value value = choice(live);
            expect(")");
            return value;
        }
        if (take("'")) {
            // Blanks inside the quotes are kept. Without a closing quote this takes all that is
            // left, and expect then reports it.
            std::string text(consume(std::min(mRest.find('\''), mRest.size())));
            expect("'");
            return text;
        }
        // Comes before names, since isNameLetter accepts digits too. The calls to take above have
        // already skipped the blanks.
        if (mRest.find_first_of(".0123456789") == 0) return literal();

        const std::string_view name = consume(std::ranges::find_if_not(mRest, isNameLetter) - mRest.begin());
        if (name.empty()) reject("a value is missing");
        if (take("(")) return call(name, live);
        // Looked up even where nothing is live, so a misspelt name shows whichever branch is
        // taken.
        const Value* value = mNames(name);
        if (!value) reject(fmt::format("unknown name '{}'", name));
        return *value;
    }

    Value literal() {
        double number = 0;
        // Stops at the first character that doesn't fit: of 1.2.3 it reads 1.2, and whole rejects
        // the rest.
        const auto [end, error] = std::from_chars(mRest.data(), mRest.data() + mRest.size(), number);
        if (error != std::errc()) reject("a bad number");
        consume(end - mRest.data());
        return number;
    }

    Value call(std::string_view name, bool live) {
        const auto* function = std::ranges::find(kFunctions, name, &Function::name);
        if (function == std::end(kFunctions)) reject(fmt::format("unknown function '{}'", name));
        // One argument is always read, so empty brackets fail with "a value is missing".
        Arguments arguments{choice(live)};
        while (take(",")) arguments.push_back(choice(live));
        expect(")");
        if (arguments.size() < function->fewest || arguments.size() > function->most) {
            reject(fmt::format("wrong number of arguments for '{}'", name));
        }
        // The number of arguments is checked in dead branches too, but the function is not run
        // there, and 0 holds its place.
        return live ? finite(function->apply(arguments)) : Value(0.0);
    }

    Value finite(Value value) const {
        // Catches 1 / 0 and sqrt(-1) where they arise. A text that isn't a number counts as 0 here
        // and passes.
        if (!std::isfinite(value.asNumber().value_or(0))) reject("the result is not a finite number");
        return value;
    }

    bool take(std::string_view token) {
        skipBlanks();
        if (!mRest.starts_with(token)) return false;
        // Keeps "or" from being taken out of a name such as "order". Signs such as < need no such
        // check.
        const bool wordGoesOn =
            isNameLetter(token[0]) && mRest.size() > token.size() && isNameLetter(mRest[token.size()]);
        if (!wordGoesOn) consume(token.size());
        return !wordGoesOn;
    }

    void expect(std::string_view token) {
        if (!take(token)) reject(fmt::format("a {} is missing", token));
    }

    void skipBlanks() {
        while (!mRest.empty() && std::isspace(static_cast<unsigned char>(mRest[0]))) consume(1);
    }

    std::string_view consume(std::size_t length) {
        const std::string_view taken = mRest.substr(0, length);
        // remove_prefix must not be given more than is left, unlike substr, which shortens.
        // Callers keep to that, which is why a quoted text caps its length at the size of the
        // rest.
        mRest.remove_prefix(length);
        return taken;
    }

    [[noreturn]] void reject(std::string_view why) const { fail("{} in {{{}}}", why, mText); }

    std::string_view mText;
    // What is still unread. Pieces cut from it point into the caller's text, so a name stays valid
    // while its arguments are read.
    std::string_view mRest;
    const Names& mNames;
};

}  // namespace

std::optional<double> Value::asNumber() const {
    if (const double* number = std::get_if<double>(&mContent)) return *number;
    const auto& text = std::get<std::string>(mContent);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The text must be used up, so 12px is no number, and neither is one with a blank in front.
    // from_chars also reads inf and nan, which are refused here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double Value::number() const {
    if (const auto number = asNumber()) return *number;
    fail("'{}' is not a number", text());
}

std::string Value::text() const {
    if (const auto* text = std::get_if<std::string>(&mContent)) return *text;
    // The decimal point stops the stripping of zeros: 100.00000 becomes 100. and then 100, while
    // 0.30000 becomes 0.3. A tiny negative number would come out as -0, so that is turned into 0.
    std::string digits = fmt::format("{:.5f}", std::get<double>(mContent));
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    return digits == "-0" ? "0" : digits;
}

bool Value::isTrue() const {
    const auto number = asNumber();
    // The text '0' is false as well, since it reads as a number.
    return number ? *number != 0 : !text().empty() && text() != "false";
}

Value evaluate(std::string_view expression, const Names& names) {
    return Evaluator(expression, names).whole();
}

Value interpolate(std::string_view text, const Names& names) {
    std::string result;
    for (std::string_view rest = text;;) {
        const std::size_t open = rest.find('{');
        result += rest.substr(0, open);
        if (open == std::string_view::npos) return result;
        // The first closing brace ends the expression, even inside quotes, so an expression cannot
        // contain one.
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) fail("a }} is missing in \"{}\"", text);
        Value value = evaluate(rest.substr(open + 1, close - open - 1), names);
        // Holds just when the braces span the whole text. {1/3} then stays a double, while in
        // x{1/3} it is written as x0.33333.
        if (close - open + 1 == text.size()) return value;  // a lone number keeps its full precision
        result += value.text();
        rest.remove_prefix(close + 1);
    }
}

}  // namespace lw::bake
