// The buttons of the level map. The code takes any level that is pressed: it is the layout's timelines, one
// for each number of cleared levels, that put a locked button in the place of each level still shut.
#pragma once

#include "shell/ScreenSwitchLayer.h"

namespace lw::game {

class LevelBtnLayer : public ScreenSwitchLayer {
public:
    static LevelBtnLayer* create() { return make<LevelBtnLayer>(); }

    ~LevelBtnLayer() override;

private:
    void bind(Bindings& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

    void arrowAnimation();
    void guideChooseLevel();
    /// Chooses `level` and hands over to the battle preparation screen.
    void mSureFunc(int level);
    void onUnPassLevelClicked();

    RefPtr<Node> mArrowNode;
    RefPtr<Node> mLevel01Node;
    RefPtr<Node> mLevel02Node;
};

using LevelBtnLayerLoader = LayerLoader<LevelBtnLayer>;

}  // namespace lw::game
