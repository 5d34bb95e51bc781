// Hands touches and keys to the layers that asked for them (see Layer). Layers may come and go, also
// themselves, while they are being asked.
#pragma once

#include <vector>

#include "core/Ref.h"
#include "input/Touch.h"

namespace lw {

class Layer;
class Node;

enum class Key { Back, Menu };

class Input {
public:
    // From the host. All are ignored while the scene changes, in the background and once the game has ended.
    void touchDown(Point location);
    void touchMove(Point location);
    void touchUp(Point location);
    void pressKey(Key key);

    void cancelTouch();
    /// Cancels the touch for the layer that has claimed it, and lets `heir` have the rest.
    void passTouchTo(Layer& heir);
    /// Has the layers at and below `root` asked before the others of their priority.
    void askFirst(const Node& root);

private:
    friend class Layer;

    struct TouchHandler {
        Layer* layer;  // it unregisters when it leaves the stage
        int priority;
    };

    void addTouchHandler(Layer& layer, int priority);
    void removeTouchHandler(Layer& layer);
    void addKeyHandler(Layer& layer) { mKeyHandlers.push_back(&layer); }
    void removeKeyHandler(Layer& layer) { std::erase(mKeyHandlers, &layer); }
    void follow(Point location);

    std::vector<TouchHandler> mTouchHandlers;  // in the order in which they are asked
    std::vector<Layer*> mKeyHandlers;
    WeakPtr<Layer> mClaimant;
    Touch mTouch;
};

}  // namespace lw
