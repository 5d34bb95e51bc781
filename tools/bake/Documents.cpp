/*
 * Checks layouts and particle files against the plan before the game sees them. A check walks the
 * expanded XML, looks up the files and frames that it names, and throws at the first mistake with
 * the element's location. Nothing is changed or returned, so a check that comes back has passed.
 */
#include "Documents.h"

#include <algorithm>
#include <set>

#include "Expression.h"

namespace lw::bake {
namespace {

// Looks a name up as the game does: under its search path, then at the package's root.
const Output& require(const Plan& plan, const std::string& name, const Location& where) {
    // The order matters when both exist: for a.png, Published-iOS/a.png wins.
    for (const std::string& path : {"Published-iOS/" + name, name}) {
        const auto found = std::ranges::find(plan, path, &Output::path);
        if (found != plan.end()) return *found;
    }
    fail(where, "the package has no {}", name);
}

void checkFiles(const Element& element, const Plan& plan) {
    for (const auto& [attribute, name] : element.attributes) {
        // A font may also be named without a file, so just those that end in .fnt are looked up.
        const bool namesFile = attribute == "image" || attribute == "file" || attribute == "sheet" ||
                               (attribute == "font" && name.ends_with(".fnt"));
        if (!namesFile || name.empty()) continue;
        const Output& file = require(plan, name, element.where);
        // Frames are looked for just where the element has a sheet; without a frame attribute the
        // sheet's presence is enough.
        const std::string* frame = attribute == "sheet" ? element.find("frame") : nullptr;
        if (frame && std::ranges::count(file.frames, *frame) == 0)
            fail(element.where, "{} has no frame {}", name, *frame);
    }
}

void checkPlistValue(const Element& value) {
    if (value.name == "dict") {
        // Keys and values alternate. With three children, the third is a key without a value and
        // is rejected before the value is read.
        for (std::size_t i = 0; i < value.children.size(); i += 2) {
            const Element& key = value.children[i];
            if (key.name != "key" || i + 1 == value.children.size())
                fail(key.where, "expected a <key> and its value");
            checkPlistValue(value.children[i + 1]);
        }
    } else if (value.name == "array") {
        for (const Element& item : value.children) checkPlistValue(item);
    } else if (value.name == "real" || value.name == "integer") {
        // The whole content must read as a finite number, so an empty <real> or one that holds
        // 12px fails.
        if (!Value(value.content()).asNumber()) fail(value.where, "'{}' is not a number", value.content());
    } else if (value.name != "string" && value.name != "true" && value.name != "false") {
        fail(value.where, "<{}> is not a value", value.name);
    }
}

}  // namespace

void checkLayout(const Element& layout, const Plan& plan) {
    if (layout.name != "layout") fail(layout.where, "the root must be <layout>");
    // Takes two passes, since an <animate> may name a node that comes after it.
    std::set<std::string> names;
    layout.visit([&](const Element& element) {
        // A missing id or member adds an empty name, which does no harm because an empty `node` is
        // skipped below.
        names.insert({element.get("id", ""), element.get("member", "")});
        checkFiles(element, plan);
    });
    layout.visit([&](const Element& element) {
        // An <animate> inside the node that it moves names none.
        const std::string node = element.name == "animate" ? element.get("node", "") : "";
        if (!node.empty() && !names.contains(node))
            fail(element.where, "no node has the id or member '{}'", node);
    });
}

void checkParticles(const Element& plist, const Plan& plan) {
    if (plist.name != "plist" || plist.children.size() != 1 || plist.children[0].name != "dict") {
        fail(plist.where, "expected a <plist> that holds one <dict>");
    }
    // Proves the structure first, so that the texture is looked for in a dict of proper pairs.
    checkPlistValue(plist.children[0]);
    const Element& texture = plist.children[0].entry("texture");
    require(plan, texture.content(), texture.where);
}

}  // namespace lw::bake
