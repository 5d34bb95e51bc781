/*
 * Lists the nodes of the running scene in the order they are drawn, then filters them by type,
 * class name, call-back, frame or text. The searches walk the scene afresh through collect(), so
 * nothing but the class names is kept between calls. Because of that order, the topmost match is
 * simply the last one in the list. The pointers are not owned here and hold only as long as the
 * scene keeps its nodes.
 */
#include "Stage.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <typeindex>

#include "host/Services.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace lw::playtest {
namespace {

void collect(Node* node, bool withHidden, std::vector<Node*>& nodes) {
    // Without a running scene the list just stays empty.
    if (!node || (!withHidden && !node->isVisible())) return;
    const std::vector<Node*> children = node->children();
    auto child = children.begin();
    // Relies on the children being sorted by zOrder, as this loop stops at the first one that is
    // not negative. Children at -1, 0 and 2 come out as -1, the node itself, 0, 2.
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) collect(*child, withHidden, nodes);
    nodes.push_back(node);
    for (; child != children.end(); ++child) collect(*child, withHidden, nodes);
}

std::vector<Node*> sceneNodes(bool withHidden) {
    std::vector<Node*> nodes;
    collect(director().runningScene(), withHidden, nodes);
    return nodes;
}

template <class T, class Predicate>
std::vector<T*> allVisible(Predicate matches) {
    std::vector<T*> found = findAll<T>(visibleNodes());
    std::erase_if(found, std::not_fn(matches));
    return found;
}

template <class T, class Predicate>
T* topmostVisible(Predicate matches) {
    const std::vector<T*> found = allVisible<T>(matches);
    return found.empty() ? nullptr : found.back();
}

}  // namespace

std::vector<Node*> allNodes() {
    return sceneNodes(true);
}

std::vector<Node*> visibleNodes() {
    return sceneNodes(false);
}

std::vector<Node*> visibleNodes(Node& root) {
    std::vector<Node*> nodes;
    collect(&root, false, nodes);
    return nodes;
}

const std::string& classNameOf(const Node& node) {
    // Each type is demangled once. The references handed out stay valid, as a std::map does not
    // move its entries when it grows.
    static std::map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(typeid(node));
    if (isNew) {
        const std::unique_ptr<char, decltype(&std::free)> qualified(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        const std::string_view name = qualified.get();
        // "lw::game::NewbieGuide" becomes "NewbieGuide". Without a colon rfind() gives npos, and
        // adding 1 wraps to 0, which keeps the whole name.
        entry->second = name.substr(name.rfind(':') + 1);
    }
    return entry->second;
}

bool isOnStage(std::string_view className) {
    return std::ranges::any_of(allNodes(),
                               [className](const Node* node) { return classNameOf(*node) == className; });
}

Button* findButton(std::string_view callback) {
    return topmostVisible<Button>([callback](const Button* button) {
        return button->callbackName() == callback &&
               Rect::of(director().winSize()).contains(button->worldBox().center());
    });
}

std::vector<Button*> findButtons(std::string_view prefix) {
    return allVisible<Button>(
        [prefix](const Button* button) { return button->callbackName().starts_with(prefix); });
}

std::vector<Sprite*> findPictures(std::string_view name) {
    return allVisible<Sprite>([name](const Sprite* sprite) {
        // A sprite can be without a frame, so that is tested before the name is read.
        return sprite->frame() && sprite->frame()->name().find(name) != std::string::npos;
    });
}

Label* findLabel(std::string_view text) {
    return topmostVisible<Label>(
        [text](const Label* label) { return label->text().find(text) != std::string::npos; });
}

}  // namespace lw::playtest
