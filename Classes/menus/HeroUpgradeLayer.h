// The screen on which coins buy the next level of the upgrade ladder. It shows what that level costs and
// brings, and the battle power of the hero last on show.
#pragma once

#include "menus/BattlePowerCounter.h"
#include "shell/ScreenSwitchLayer.h"
#include "ui/Button.h"

namespace lw::game {

class HeroUpgradeLayer : public ScreenSwitchLayer {
public:
    static HeroUpgradeLayer* create() { return make<HeroUpgradeLayer>(); }

    void backOpenLayer() override;

    HeroUpgradeLayer();
    ~HeroUpgradeLayer() override;

private:
    void bind(Bindings& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void update(float seconds) override;

    void ascendToNextLevel();

    void showLevel();
    void showNextLevelProperties();
    void showFullLevelInformation();
    void upBtnAnimation();

    void guideStrengthenDamage();
    void guideBack();

    HeroNumber mHeroNumber;
    int mShownLevel = 0;
    bool mBackPointerPending = true;

    RefPtr<Sprite> mHeroPortrait;
    RefPtr<Node> mFigtingNumVar;
    RefPtr<BattlePowerCounter> mCounterNode;
    RefPtr<BitmapLabel> mCurrentLevelLabel;
    RefPtr<Node> mTableViewNode;  // the panel of the abilities
    RefPtr<Node> mUpgradeNode;    // the pulsing group around the button
    RefPtr<Button> mUpgradeButton;

    // Shown below the top level.
    RefPtr<BitmapLabel> mIntroduceBMT;
    RefPtr<BitmapLabel> mAttributeIntroductionLabel1;
    RefPtr<BitmapLabel> mAttributeIntroductionLabel2;
    RefPtr<BitmapLabel> mAttributeIntroductionLabel3;
    RefPtr<BitmapLabel> mUpgradeBtnLabel;
    RefPtr<Sprite> mGoldSprite;
    RefPtr<BitmapLabel> mGoldConsumptionQuantityLabel;

    // Shown at the top level.
    RefPtr<BitmapLabel> mFullLevelPromptLabel;
    RefPtr<BitmapLabel> mFullLevelLabel;
};

using HeroUpgradeLayerLoader = LayerLoader<HeroUpgradeLayer>;

}  // namespace lw::game
