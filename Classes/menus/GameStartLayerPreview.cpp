// The preparation screen's hero on show: its figure, stars, story and battle power.
#include "actions/Actions.h"
#include "battle/CollisionLayer.h"
#include "battle/Hero.h"
#include "core/Log.h"
#include "data/GameConfig.h"
#include "host/Services.h"
#include "menus/GameStartLayer.h"

namespace lw::game {
namespace {

// createHeroShow adds these sheets and removeHeroSheets takes the same list away, so a sheet
// entered here is both loaded and released.
constexpr const char* kSheets[] = {
    "Published-iOS/Hero/Pellan.plist",  "Published-iOS/Hero/Verdax.plist", "Published-iOS/Hero/Tavik.plist",
    "Published-iOS/Hero/Kestrin.plist", "Published-iOS/Hero/Ravok.plist",  "Published-iOS/Hero/Supurt.plist",
};

// The order is that of the rows in mStars and of the numbers in Introduction::stars. The names
// become part of the layout's member names, from mPropertiesShow_hp_1 to
// mPropertiesShow_stronger_5, so a change here needs the same change in the layout.
constexpr const char* kStarRowNames[] = {"hp", "attack", "stronger"};

struct Introduction {
    // How many stars are lit in each row, from 0 to kStarsPerRow.
    int stars[std::size(kStarRowNames)];
    // Broken into lines by hand to fit the label.
    const char* text;
};

/// In the order of the hero numbers.
constexpr Introduction kIntroductions[std::size(kHeroes)] = {
    {{2, 2, 3}, "虽然年纪不大，但是拥有\n强大潜能的Torvan后裔！"},
    {{3, 3, 3}, "最强的Selvane，同时\n也是Pellan的导师。"},
    {{4, 3, 4}, "Torvan王子，实力非凡！\n对力量充满了渴望！"},
    {{5, 4, 4}, "来自于未来的迷之战士，\n有着超强的战斗力！"},
    {{5, 5, 5}, "Pellan的父亲，传说中一万\n年才会出现的超级Torvan\n战士！"},
};

constexpr float kSpiritFadeSeconds = 0.4f;

}  // namespace

void GameStartLayer::bindPreview(Bindings& layout) {
    layout.member("mHeroShowNodeVar", mHeroShowNodeVar);
    layout.member("mHeroSpirit", mHeroSpirit);
    layout.member("mHeroBanner", mHeroBanner);
    layout.member("mHeroIntroduced", mHeroIntroduced);
    layout.member("mFightingCountVar", mFightingCountVar);
    for (int row = 0; row < kStarRows; ++row) {
        // The layout counts stars from 1 and the array from 0, hence the star + 1 in the name.
        for (int star = 0; star < kStarsPerRow; ++star)
            layout.member(formatted("mPropertiesShow_%s_%d", kStarRowNames[row], star + 1),
                          mStars[row][star]);
    }
}

// The hero and its layer must exist before playEnterSpecialEffects and showHero, which use them at
// once. A stored hero that is not owned gets its figure and banner here, but the stars, story and
// battle power stay as they were until a card is tapped.
void GameStartLayer::createHeroShow() {
    for (const char* sheet : kSheets) spriteFrameCache().addSheet(sheet);

    mPreviewLayer = CollisionLayer::creatLayer();
    mPreviewHero = Hero::create();
    mPreviewHero->setIsShow(true);
    playEnterSpecialEffects();
    const HeroNumber hero = chosenHero();
    showHero(hero);
    if (isOwned(hero)) presentHero(hero);
    mHeroShowNodeVar->addChild(mPreviewHero, 1);
    mHeroShowNodeVar->addChild(mPreviewLayer);
}

// The frames go first, because a cached frame keeps its texture in use and removeUnusedTextures
// would pass it over.
void GameStartLayer::removeHeroSheets() {
    for (const char* sheet : kSheets) spriteFrameCache().removeSheet(sheet);
    textureCache().removeUnusedTextures();
}

void GameStartLayer::switchHero(HeroNumber hero) {
    showHero(hero);
    presentHero(hero);
    if (canFight(hero))
        mGameStartLabel->setText(kFightCaption);
    else if (hero != HeroNumber::Verdax)
        mGameStartLabel->setText(kActivateCaption);
}

// Keeps mHeroName, the configured show name and the figure in step. The pictures are found by the
// hero's name, as ready/bannerTavik.png for Tavik, so a new hero needs a banner and a spirit file
// named to match.
void GameStartLayer::showHero(HeroNumber hero) {
    mHeroName = nameOf(hero);
    gameConfig().setShowName(mHeroName);
    mPreviewHero->heroShowBattle(mHeroName, mPreviewLayer);

    mHeroBanner->setFrame(SpriteFrame::ofFile(formatted("ready/banner%s.png", mHeroName)));
    mHeroSpirit->setFrame(SpriteFrame::ofFile(formatted("ready/spirit%s.png", mHeroName)));
    // A fade left over from a quick earlier tap would otherwise run beside the new one and spoil
    // the start from zero.
    mHeroSpirit->stopAllActions();
    mHeroSpirit->setOpacity(0);
    mHeroSpirit->runAction(fadeIn(kSpiritFadeSeconds));
}

void GameStartLayer::presentHero(HeroNumber hero) {
    mPreviewLayer->choiceHeroes(hero);
    mCounterNode->caculateFight(hero);
    showHeroIntroduced(hero);
}

void GameStartLayer::showHeroIntroduced(HeroNumber hero) {
    const Introduction& introduction = kIntroductions[indexOf(hero)];
    mHeroIntroduced->setText(introduction.text);
    // All fifteen stars are set on each call, so none stays lit from the hero before. With {2, 2,
    // 3} the first two rows show stars 0 and 1 and the last row shows 0 to 2.
    for (int row = 0; row < kStarRows; ++row) {
        for (int star = 0; star < kStarsPerRow; ++star)
            mStars[row][star]->setVisible(star < introduction.stars[row]);
    }
}

void GameStartLayer::playEnterSpecialEffects() {
    constexpr Point kFlamePlace{0, -130};
    constexpr int kFlameZOrder = -100;
    Sprite* flame = ccAnimationLoader("spurt01.png", "spurt0%d.png", 0.2f, 2);
    flame->setScale(2);
    flame->setBlend(Blend::Additive);
    flame->setPosition(kFlamePlace);
    // As a child of the hero the flame moves with it, and the negative order draws it behind the
    // figure.
    mPreviewHero->addChild(flame, kFlameZOrder);

    // The whole screen gives a jolt as the hero settles.
    constexpr float kJoltDelay = 0.7f;
    constexpr float kJoltSeconds = 0.1f;
    constexpr Point kJolt{0, 5};
    // The move is relative, so the screen comes back to wherever the layout had placed it.
    runAction(sequence(delay(kJoltDelay), thereAndBack(moveBy(kJoltSeconds, kJolt))));
}

}  // namespace lw::game
