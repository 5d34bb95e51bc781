// Questions about what is on the stage of the running engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scene/Node.h"

namespace lw {
class Button;
class Label;
class Sprite;
}  // namespace lw

namespace lw::playtest {

/// Every node of the running scene, in drawing order.
std::vector<Node*> allNodes();
/// The same without those that are hidden, or below one that is. Some may lie outside the window.
std::vector<Node*> visibleNodes();
/// Those of them at and below `root`.
std::vector<Node*> visibleNodes(Node& root);

/// Without its namespace.
const std::string& classNameOf(const Node& node);
bool isOnStage(std::string_view className);

/// The topmost visible button with this layout call-back whose centre is inside the window, or null.
Button* findButton(std::string_view callback);
/// The visible buttons whose layout call-back starts with `prefix`, also those outside the window.
std::vector<Button*> findButtons(std::string_view prefix = "");
/// The visible sprites whose frame or file name contains `name`.
std::vector<Sprite*> findPictures(std::string_view name);
/// The topmost visible label whose text contains `text`, or null.
Label* findLabel(std::string_view text);

template <class T>
std::vector<T*> findAll(const std::vector<Node*>& among = allNodes()) {
    std::vector<T*> found;
    for (Node* node : among) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

/// The topmost node of this class, hidden or not, or null.
template <class T>
T* find() {
    const std::vector<T*> found = findAll<T>();
    return found.empty() ? nullptr : found.back();
}

}  // namespace lw::playtest
