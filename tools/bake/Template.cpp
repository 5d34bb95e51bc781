/*
 * Expands an XML template into a plain tree, copying ordinary elements and acting on those with a
 * meaning of their own, such as let, for and define. Expander::expand decides what each node is,
 * and the functions it calls come back to it through expandChildren, adding their results to the
 * element passed as out. Scopes live on the stack and point to one another and to source elements,
 * so the parsed documents must stay in place for the whole walk. Order matters: a let or define
 * serves what is expanded after it.
 */
#include "Template.h"

#include <map>

#include "Expression.h"

namespace lw::bake {
namespace {

constexpr int kDeepestCall = 64;
constexpr double kMostRepeats = 100'000;

// The names and elements known at one place. A definition's body sees the scope in which it was written, and
// the content handed to it sees the caller's, so a parameter never captures a name by accident.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, Value, std::less<>> values;
    std::map<std::string, const Element*> definitions;
    // Set in the scope of a definition's body.
    const Element* call = nullptr;
    const Scope* caller = nullptr;

    template <typename Test>
    const Scope* nearest(Test test) const {
        // The search starts with this scope, so an inner name hides an outer one. The result is
        // null if no scope passes the test.
        const Scope* scope = this;
        while (scope && !test(*scope)) scope = scope->outer;
        return scope;
    }

    Names names() const {
        return [this](std::string_view name) {
            // The function returned refers to this scope and yields pointers into its maps, so it
            // must not outlive the scope.
            const Scope* owner = nearest([&](const Scope& scope) { return scope.values.contains(name); });
            return owner ? &owner->values.find(name)->second : nullptr;
        };
    }

    Value fill(std::string_view text) const { return interpolate(text, names()); }

    // For attributes that are expressions in themselves, with or without braces.
    Value compute(std::string_view text) const { return evaluate(fill(text).text(), names()); }
};

class Expander {
public:
    explicit Expander(fs::path resources) : mResources(std::move(resources)) {}

    Element document(const fs::path& file, const fs::path& prelude) {
        const Element source = readXml(file);
        Scope scope;
        Element root{.name = source.name, .where = source.where};
        // The prelude shares the top scope, which is how its names and definitions reach the
        // document.
        if (!prelude.empty()) include(prelude, scope, root);
        expandChildren(source, scope, root);
        // The root's attributes come after its children, so they can use names that a let at the
        // top level sets. Other elements have theirs filled before their children are expanded.
        blame(source.where, [&] { fillAttributes(source, scope, root); });
        return root;
    }

private:
    void expandChildren(const Element& source, Scope& scope, Element& out) {
        for (const Element& child : source.children) blame(child.where, [&] { expand(child, scope, out); });
    }

    void expandWithin(const Element& source, const Scope& outer, Element& out) {
        // A scope of its own keeps a let or define inside an element or an if from showing outside
        // it. An include gets no such scope, so what it defines stays visible to whatever follows
        // it.
        Scope scope{&outer};
        expandChildren(source, scope, out);
    }

    void expand(const Element& source, Scope& scope, Element& out) {
        if (source.isText()) {
            // A stylesheet's own braces would be taken for expressions, so its text is copied as
            // it stands.
            std::string text = out.name == "style" ? source.text : scope.fill(source.text).text();
            out.children.push_back({.text = std::move(text), .where = source.where});
        } else if (source.name == "let") {
            // Attributes are taken in order, so a later one can use an earlier one, as in a="1"
            // b="{a}".
            for (const auto& [name, value] : source.attributes)
                scope.values.insert_or_assign(name, scope.fill(value));
        } else if (source.name == "for") {
            repeat(source, scope, out);
        } else if (source.name == "if") {
            if (scope.compute(source.get("test")).isTrue()) expandWithin(source, scope, out);
        } else if (source.name == "define") {
            // Only the place of the definition is noted; its body is expanded anew at each call.
            // The names tested in this chain come before definitions, so one called if would never
            // be used.
            scope.definitions[source.get("element")] = &source;
        } else if (source.name == "slot") {
            const Scope* body =
                scope.nearest([](const Scope& candidate) { return candidate.call != nullptr; });
            if (!body) fail("<slot> outside <define>");
            // The caller's children are expanded in the caller's scope. A slot among them
            // therefore means the definition that the caller itself is in, not this one again.
            expandWithin(*body->call, *body->caller, out);
        } else if (source.name == "include") {
            include(scope.fill(source.get("file")).text(), scope, out);
        } else if (const Scope* home =
                       scope.nearest([&](const Scope& s) { return s.definitions.contains(source.name); })) {
            instantiate(source, scope, *home, out);
        } else {
            Element copy{.name = source.name, .where = source.where};
            fillAttributes(source, scope, copy);
            expandWithin(source, scope, copy);
            out.children.push_back(std::move(copy));
        }
    }

    static void fillAttributes(const Element& source, const Scope& scope, Element& out) {
        for (const auto& [name, value] : source.attributes)
            out.attributes.push_back({name, scope.fill(value).text()});
    }

    static std::vector<Value> loopValues(const Element& loop, const Scope& scope) {
        if (const std::string* list = loop.find("in")) {
            const std::vector<std::string> items = words(scope.fill(*list).text());
            return {items.begin(), items.end()};
        }
        const double from = scope.compute(loop.get("from")).number();
        const double to = scope.compute(loop.get("to")).number();
        const double step = scope.compute(loop.get("step", "1")).number();
        constexpr double kRounding = 1e-6;  // so that steps of 0.1 reach their end
        // From 0 to 0.3 by 0.1 the quotient falls just short of 3, and the rounding lets i reach
        // 3, which makes four values. From 3 to 1 by -1 gives 3, 2, 1. An end that lies against
        // the step's direction gives none.
        const double last = (to - from) / step + kRounding;
        // A step of 0 needs its own test: with equal ends the quotient is not a number, and no
        // comparison with it holds.
        if (step == 0 || last > kMostRepeats) fail("<for> repeats too often");
        std::vector<Value> values;
        // Multiplying afresh each time keeps rounding errors from adding up.
        for (int i = 0; i <= last; ++i) values.emplace_back(from + i * step);
        return values;
    }

    void repeat(const Element& loop, const Scope& outer, Element& out) {
        const std::string name = loop.get("each");
        for (Value& value : loopValues(loop, outer)) {
            // Each pass has a fresh scope, so a let in the loop's body does not carry over to the
            // next pass.
            Scope scope{&outer};
            scope.values.emplace(name, std::move(value));
            expandChildren(loop, scope, out);
        }
    }

    void instantiate(const Element& call, const Scope& caller, const Scope& home, Element& out) {
        const Element& definition = *home.definitions.at(call.name);
        // An attribute that the definition does not list is refused, so a misspelt one cannot
        // silently leave the default in force.
        for (const Attribute& given : call.attributes) {
            if (!definition.find(given.name)) {
                fail("<{}> ({}) has no attribute '{}'", call.name, definition.where.text(), given.name);
            }
        }
        Scope body{.outer = &home, .call = &call, .caller = &caller};
        for (const auto& [name, fallback] : definition.attributes) {
            if (name == "element") continue;
            const std::string* given = call.find(name);
            // Given values are read in the caller's scope, defaults in the body's. A default can
            // thus use parameters listed before it: with w="10" h="{w}", a call that sets w to 4
            // gets an h of 4.
            body.values.emplace(name, given ? caller.fill(*given) : body.fill(fallback));
        }
        // A definition may call itself if a condition ends it within this depth.
        if (++mDepth > kDeepestCall) fail("<{}> nests without end", call.name);
        expandChildren(definition, body, out);
        --mDepth;
    }

    void include(const fs::path& name, Scope& scope, Element& out) {
        // Normalising makes a/../b.xml and b.xml the same entry.
        const fs::path file = (mResources / name).lexically_normal();
        // A second include of a file adds nothing; its definitions belong to the scope that
        // included it first.
        if (mIncluded.contains(file)) return;
        // The entry is stored before its children are expanded, so a file that includes itself
        // does not go round for ever. A std::map keeps its elements in place as it grows, so
        // pointers to them hold.
        expandChildren(mIncluded[file] = readXml(file), scope, out);
    }

    fs::path mResources;
    std::map<fs::path, Element> mIncluded;  // kept, because definitions point into them
    int mDepth = 0;
};

}  // namespace

Element expandTemplate(const fs::path& file, const fs::path& resources, const fs::path& prelude) {
    // The result owns its strings and children, so it survives the Expander and the documents kept
    // in it.
    return Expander(resources).document(file, prelude);
}

}  // namespace lw::bake
