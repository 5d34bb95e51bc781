// The level map: the hub's sub-screen that the player drags up and down to choose a level. It stacks three
// layouts: the painted journey and the level buttons, which move together, and between them the air, which
// stays where it is.
#pragma once

#include "scene/ParallaxNode.h"
#include "shell/ScreenSwitchLayer.h"

namespace lw::game {

class LevelLayer : public ScreenSwitchLayer {
public:
    static LevelLayer* create() { return make<LevelLayer>(); }

    LevelLayer();
    ~LevelLayer() override;

    /// Gives way to the battle preparation screen.
    void removeLevelLayer();
    void backOpenLayer() override;

private:
    void bind(Bindings& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onTouchMoved(const Touch& touch) override;
    void onActiveClicked() { runTimeline("nomal"); }

    RefPtr<ParallaxNode> mScroller;
};

/// The painted journey.
class LevelScrollView : public ScreenSwitchLayer {
public:
    static LevelScrollView* create() { return make<LevelScrollView>(); }

    ~LevelScrollView() override;
};

/// The air above it.
class LevelMidLayer : public ScreenSwitchLayer {
public:
    static LevelMidLayer* create() { return make<LevelMidLayer>(); }
};

using LevelLayerLoader = LayerLoader<LevelLayer>;
using LevelScrollViewLoader = LayerLoader<LevelScrollView>;
using LevelMidLayerLoader = LayerLoader<LevelMidLayer>;

}  // namespace lw::game
