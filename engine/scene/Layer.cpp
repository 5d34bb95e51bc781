/*
 * Sizes scenes and layers to the design window and ties a layer's input handlers to its time on
 * the stage. The enable methods record the wish and register at once if the layer is running;
 * otherwise onEnter registers it, and onExit removes both handlers. The size is read once, at
 * construction, so a later change of design width does not reach it.
 */
#include "scene/Layer.h"

#include "host/Services.h"
#include "input/Input.h"
#include "render/Renderer.h"
#include "scene/Director.h"

namespace lw {

Scene::Scene() {
    setContentSize(director().winSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner(true);
}

Scene* Scene::around(Node* content) {
    Scene* scene = create();
    scene->addChild(content);
    return scene;
}

Layer::Layer() {
    setContentSize(director().winSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner(true);
}

void Layer::enableTouch(int priority) {
    if (mTouchPriority) return;
    mTouchPriority = priority;
    if (isRunning()) input().addTouchHandler(*this, priority);
}

void Layer::enableKeys() {
    // The exchange comes first so that the wish is recorded off the stage too.
    if (!std::exchange(mTakesKeys, true) && isRunning()) input().addKeyHandler(*this);
}

void Layer::onEnter() {
    if (!isEntering()) return;  // an override has removed it already
    if (mTouchPriority) input().addTouchHandler(*this, *mTouchPriority);
    if (mTakesKeys) input().addKeyHandler(*this);
    Node::onEnter();
}

void Layer::onExit() {
    input().removeTouchHandler(*this);
    input().removeKeyHandler(*this);
    Node::onExit();
}

ColorLayer::ColorLayer(Color color, int alpha) : mAlpha(static_cast<float>(alpha) / kOpaque) {
    setColor(color);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) const {
    renderer.fill(Rect::of(contentSize()), {state.toWorld, state.opacity * mAlpha, state.brightness},
                  color());
}

}  // namespace lw
