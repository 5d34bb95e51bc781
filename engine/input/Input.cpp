/*
 * Offers a new touch to the layers in priority order until one takes it; that claimant alone gets
 * the moves and the end or cancel. Keys have no claimant and go to each running key layer. Both
 * loops walk copies of the lists, because a callback may add or remove handlers.
 */
#include "input/Input.h"

#include <algorithm>

#include "host/Services.h"
#include "scene/Director.h"
#include "scene/Layer.h"

namespace lw {
namespace {

bool isListening() {
    return director().isAnimating() && !director().isChangingScene() && !director().hasEnded();
}

bool isWithin(const Node* node, const Node& root) {
    while (node && node != &root) node = node->parent();
    return node != nullptr;
}

}  // namespace

void Input::addTouchHandler(Layer& layer, int priority) {
    // lower_bound finds the first equal priority, so a newcomer goes ahead of its equals: adding 0
    // to priorities 0 and 5 inserts at the front.
    const auto place = std::ranges::lower_bound(mTouchHandlers, priority, {}, &TouchHandler::priority);
    mTouchHandlers.insert(place, {&layer, priority});
}

void Input::removeTouchHandler(Layer& layer) {
    std::erase_if(mTouchHandlers, [&layer](const TouchHandler& handler) { return handler.layer == &layer; });
    if (mClaimant == &layer) cancelTouch();
}

void Input::askFirst(const Node& root) {
    std::ranges::stable_sort(mTouchHandlers, {}, [&root](const TouchHandler& handler) {
        // False sorts before true, so layers within root come first in their priority; the stable
        // sort keeps the order otherwise.
        return std::pair(handler.priority, !isWithin(handler.layer, root));
    });
}

void Input::touchDown(Point location) {
    cancelTouch();
    if (!isListening()) return;
    mTouch = {.location = location, .start = location};
    for (const TouchHandler& handler : std::vector(mTouchHandlers)) {
        if (!handler.layer->isRunning() || !handler.layer->onTouchBegan(mTouch)) continue;
        // A layer that left the stage inside onTouchBegan does not become the claimant, yet the
        // touch counts as taken.
        if (handler.layer->isRunning()) mClaimant = handler.layer;
        return;
    }
}

void Input::follow(Point location) {
    if (!isListening()) cancelTouch();
    mTouch.delta = location - mTouch.location;
    mTouch.location = location;
}

void Input::touchMove(Point location) {
    follow(location);
    if (mClaimant) mClaimant->onTouchMoved(mTouch);
}

void Input::touchUp(Point location) {
    follow(location);
    if (Layer* claimant = std::exchange(mClaimant, nullptr)) claimant->onTouchEnded(mTouch);
}

void Input::cancelTouch() {
    if (Layer* claimant = std::exchange(mClaimant, nullptr)) claimant->onTouchCancelled();
}

void Input::passTouchTo(Layer& heir) {
    cancelTouch();
    mClaimant = &heir;
    heir.onTouchMoved(mTouch);
}

void Input::pressKey(Key key) {
    for (Layer* layer : std::vector(mKeyHandlers)) {
        if (!isListening() || !layer->isRunning()) continue;
        if (key == Key::Back) {
            layer->keyBackClicked();
        } else {
            layer->keyMenuClicked();
        }
    }
}

}  // namespace lw
