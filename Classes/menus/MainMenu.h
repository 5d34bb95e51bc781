// The title screen. It leads to the three parts of the hub, the summon screen, the settings and the exit
// dialog, and hosts the first two steps of the tutorial.
#pragma once

#include "shell/ScreenSwitchLayer.h"
#include "ui/Button.h"

namespace lw::game {

class MainMenu : public ScreenSwitchLayer {
public:
    static MainMenu* create() { return make<MainMenu>(); }

    /// Shows the tutorial's first text.
    void startGameIntroduced();
    /// Points the tutorial's finger at the level button.
    void startGuide();

    /// Offers the daily sign-in if the date is later than the last one signed. The game leaves it dormant.
    void getCurrentTime();

private:
    void bind(Bindings& layout) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;
    void keyBackClicked() override;

    void onLevelModeClicked();
    void onBossModeClicked();
    void onStrotnenHeoClicked();
    void onSettingClicked();
    void onLotteryClicked();
    void leaveFor(const char* mode);
    void onOutCallBack();
    void showBadges();

    // The daily sign-in.
    void showSignDilogue();
    void onSginClicked();
    void onSginClose();
    static void getPrize();

    int mSignYear = 0;
    int mSignMonth = 0;
    int mSignDate = 0;
    bool mMenuEnabled = true;  // false under the sign-in panel, and on the way out

    RefPtr<Sprite> mBossLockVar;
    RefPtr<Button> mBossChlangeVar;
    RefPtr<BitmapLabel> mBossLableVar;
    RefPtr<Node> mStartNode;
    RefPtr<Node> mLuckyDrawNode;
    RefPtr<BitmapLabel> mFreeLotteryCountLabel;
    RefPtr<Sprite> mFreeLotteryCountSprite;
};

using MainMenuLoader = LayerLoader<MainMenu>;

}  // namespace lw::game
