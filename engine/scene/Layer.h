// Nodes the size of the window: Scene, the root of a stage; Layer, which can take touches and keys; and
// ColorLayer. Their position is that of the bottom left corner, and they scale and turn about the centre.
#pragma once

#include <optional>

#include "input/Touch.h"
#include "scene/Node.h"

namespace lw {

class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    /// A scene that holds `content`, which may be null.
    static Scene* around(Node* content);

    Scene();
};

class Layer : public Node {
public:
    /// The priority of buttons, switches and scroll views.
    static constexpr int kControlPriority = 1;

    static Layer* create() { return make<Layer>(); }

    /// Asks for touches while on the stage. The lowest priority number is asked first, and among equals
    /// the layer that registered last; a layer registers before its children enter, and keeps its place
    /// if it asks again.
    void enableTouch(int priority = kControlPriority);

    /// Asks for the back and menu keys while on the stage.
    void enableKeys();

    /// Returning true claims the touch: nobody else is asked, and the rest of it comes here. A layer that
    /// only enables touch therefore shields everything behind it.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled() {}

    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

    Layer();

protected:
    void onEnter() override;
    void onExit() override;

private:
    std::optional<int> mTouchPriority;
    bool mTakesKeys = false;
};

class ColorLayer : public Layer {
public:
    /// `alpha`, 0 to 255, belongs to the fill alone: unlike the opacity it does not fade the children.
    static ColorLayer* create(Color color, int alpha) { return make<ColorLayer>(color, alpha); }

    ColorLayer(Color color, int alpha);

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    float mAlpha;
};

}  // namespace lw
