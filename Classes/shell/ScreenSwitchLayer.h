// The ways in which one screen brings up another: in its place, over it, under it, or as a loose node.
//
// Most wrap the new screen in a container, which stays behind, empty, when the screen removes itself.
// Those that say so hand the new screen the timelines of its file. A file that cannot be read gives an
// empty container or null.
#pragma once

#include "layout/AnimationManager.h"
#include "shell/ScreenBaseLayer.h"
#include "shell/Screens.h"

namespace lw::game {

class ScreenSwitchLayer : public ScreenBaseLayer {
public:
    static constexpr int kOverlayZOrder = 3000;
    static constexpr int kSubScreenZOrder = -100;
    static constexpr int kDialogTag = 122;
    static constexpr int kRewardTag = 124;

    void backOpenLayer() override {}

    void setAnimationManager(AnimationManager* manager) { mAnimationManager = manager; }

    // In place of the running scene.

    /// With a fade.
    static void replaceLayer(const ScreenFile& screen);
    /// With a fade and timelines.
    static void openGameLayer(const ScreenFile& screen);
    /// At once, with timelines.
    static void openMainMenuLayer(const ScreenFile& screen);

    // Over this screen.

    void openLayer(const ScreenFile& screen);
    /// With timelines.
    void openLotteryLayer(const ScreenFile& screen);
    /// With timelines.
    void openGuideLayer(const ScreenFile& screen) { openLotteryLayer(screen); }
    /// With timelines.
    void openGameWinLayer(const ScreenFile& screen);

    // Under this screen's own layout.

    void addLayer(const ScreenFile& screen);
    /// With timelines, and without a container.
    void addLevelLayer(const ScreenFile& screen);

    // For the caller to place.

    static Node* getNodeLayer(const ScreenFile& screen);
    /// With timelines.
    static Node* getNodeBtnLayer(const ScreenFile& screen);
    /// From a file that names no class.
    static Node* getAnimationNode(const std::string& file);

    /// Adds the root of a file that names no class to this screen, and returns the file's timelines.
    AnimationManager* getAnimationManagers(const std::string& file);

protected:
    /// Does nothing on a screen that was not handed its timelines.
    void runTimeline(const std::string& name);

    RefPtr<AnimationManager> mAnimationManager;
};

}  // namespace lw::game
