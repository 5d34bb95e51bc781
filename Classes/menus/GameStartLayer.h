// The preparation screen, between choosing a level or a boss and fighting it. It shows one hero with its
// stars, story and battle power, the strip of all five, the items held, and the ways to the battle, the
// upgrades and the summons. GameStartLayerPreview.cpp holds what concerns the hero on show.
#pragma once

#include <array>

#include "core/ObjectArray.h"
#include "menus/BattlePowerCounter.h"
#include "menus/GameIntroduce.h"
#include "shell/ScreenSwitchLayer.h"
#include "ui/Button.h"

namespace lw::game {

class CollisionLayer;
class Hero;
class HeroLaser;

class GameStartLayer : public ScreenSwitchLayer, private TableViewDataSource {
public:
    static constexpr int kTextTag = 1000;  // of a tutorial text

    static GameStartLayer* create() { return make<GameStartLayer>(); }

    // For the strip. Each of its cards, from the left, puts a hero on show, owned or not. The choice is
    // stored only when a battle starts.

    void player01Clicked() { switchHero(HeroNumber::Pellan); }
    void player02Clicked() { switchHero(HeroNumber::Verdax); }
    void player03Clicked() { switchHero(HeroNumber::Tavik); }
    void player04Clicked() { switchHero(HeroNumber::Kestrin); }
    void player05Clicked() { switchHero(HeroNumber::Ravok); }
    /// A card has lost its lock. Nothing on this screen depends on that.
    void callChangBuyNode() {}

    void backOpenLayer() override;

    GameStartLayer();
    ~GameStartLayer() override;

private:
    static constexpr const char* kFightCaption = "战斗吧";
    static constexpr const char* kActivateCaption = "激活";
    static constexpr int kStarRows = 3;
    static constexpr int kStarsPerRow = 5;

    void bind(Bindings& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float seconds) override;

    static bool canFight(HeroNumber hero) { return hero == HeroNumber::Pellan || isOwned(hero); }

    void initLayer();
    void showCounts();
    void blinkAnimation();
    void upBtnAnimation();
    void upBtnScale();

    // The buttons.
    void onBuyPlayerClicked();
    void fighting();
    void mPlayerUpgradeClicked();
    void luckyDrawClicked();

    // The strip: a table view of one wide cell.
    void createHeroStrip();
    void showArrows(bool scrolled);
    int numberOfCells() override { return 1; }
    Size cellSize() override;
    TableViewCell* cellAt(int index) override;

    // The tutorial.
    void guideFightingOrStrengthening();
    bool showGuideStep(int step);
    void showGuideText(GameIntroduce::Text text, int zOrder);
    void gameStartCall();
    void guideLayer(int tag);

    // The hero on show.
    void bindPreview(Bindings& layout);
    void createHeroShow();
    void removeHeroSheets();
    void switchHero(HeroNumber hero);
    void showHero(HeroNumber hero);
    void presentHero(HeroNumber hero);
    void showHeroIntroduced(HeroNumber hero);
    void playEnterSpecialEffects();

    std::string mHeroName = nameOf(HeroNumber::Pellan);  // of the hero on show
    int mGuideStep = 0;  // the tutorial step that may still be shown on this visit

    RefPtr<Node> mHeroShowNodeVar;
    RefPtr<Hero> mPreviewHero;
    RefPtr<CollisionLayer> mPreviewLayer;
    RefPtr<ObjectArray<HeroLaser>> mLasers;  // stays empty: the preview never fires
    RefPtr<Sprite> mHeroSpirit;              // the transformed form, looming behind the hero
    RefPtr<Sprite> mHeroBanner;
    RefPtr<BitmapLabel> mHeroIntroduced;
    std::array<std::array<RefPtr<Sprite>, kStarsPerRow>, kStarRows> mStars;
    RefPtr<Node> mFightingCountVar;
    RefPtr<BattlePowerCounter> mCounterNode;

    RefPtr<Node> mShowHeroNode;  // holds the strip
    RefPtr<Button> mLeftVar;
    RefPtr<Button> mRightVar;

    RefPtr<BitmapLabel> mRegrationCountVar;
    RefPtr<BitmapLabel> mReviveCountVar;
    RefPtr<BitmapLabel> mLuckyDrawCountLabel;
    RefPtr<Sprite> mFreeLuckyDrawSprite;

    RefPtr<Node> mHeroBattleNode;  // at the start button
    RefPtr<BitmapLabel> mGameStartLabel;
    RefPtr<Node> mUpgradeBtNode;
    RefPtr<Button> mUpgradeBtvar;
    RefPtr<Sprite> buttonEffectsSprite;
    SpriteFrames mFlashFrames;  // held, since the flash goes on whoever empties the cache
};

using GameStartLayerLoader = LayerLoader<GameStartLayer>;

}  // namespace lw::game
