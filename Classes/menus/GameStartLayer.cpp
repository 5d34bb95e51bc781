/*
 * Runs the preparation screen, from which a battle, the upgrade screen or the summon screen is
 * opened. onNodeLoaded builds what needs the layout, onEnter fills in the counts and starts the
 * button effects, and onEnterTransitionDidFinish empties the caches, creates the hero on show and
 * turns update on. From then on update polls the counts and the tutorial each frame. Rewards come
 * separately, through a delayed call that tries again while something is in the way.
 */
#include "menus/GameStartLayer.h"

#include <algorithm>

#include "actions/Actions.h"
#include "core/Log.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "host/Services.h"
#include "menus/Holdings.h"
#include "menus/NewbieGuide.h"
#include "scene/Director.h"
#include "scene/ParticleSystem.h"
#include "shell/Sounds.h"
#include "shell/TemplateALayer.h"

namespace lw::game {
namespace {

constexpr Size kStripViewSize{640, 320};
constexpr Size kStripCellSize{1080, 320};
constexpr Point kStripPlace{0, 50};

// The upgrade button.
constexpr int kSparksZOrder = 100;
constexpr int kFlashFrames = 5;
constexpr float kFlashFrameSeconds = 0.08f;

constexpr int kFarewellZOrder = 1000;

/// The tutorial's rewards that are handed out here, each before one level.
constexpr struct {
    int stage;
    int level;
} kRewards[] = {{.stage = tutorial::kGiftBeforeLevel2, .level = 2},
                {.stage = tutorial::kGiftBeforeLevel3, .level = 3}};
// Also the pause between tries while another screen or a tutorial overlay is in the way.
constexpr float kRewardDelay = 0.5f;

bool isTutorialOverlay(const Node* node) {
    // Goes by type rather than by tag, so it finds pointers as well as texts. A null node counts
    // as neither.
    return dynamic_cast<const GameIntroduce*>(node) || dynamic_cast<const NewbieGuide*>(node);
}

}  // namespace

const ScreenFile screens::kPreparation{"GameReadyScene.ccbi", "GameReadyScene",
                                       GameStartLayerLoader::loader()};

GameStartLayer::GameStartLayer() {
    if (m_pobScenesStack) m_pobScenesStack->add(this);
    gameStartLayer = this;
}

GameStartLayer::~GameStartLayer() {
    logLine("~GameStartLayer ~constructor");
}

void GameStartLayer::bind(Bindings& layout) {
    bindPreview(layout);
    layout.member("mShowHeroNode", mShowHeroNode);
    layout.member("mLeftVar", mLeftVar);
    layout.member("mRightVar", mRightVar);
    layout.member("mRegrationCountVar", mRegrationCountVar);
    layout.member("mReviveCountVar", mReviveCountVar);
    layout.member("mLuckyDrawCountLabel", mLuckyDrawCountLabel);
    layout.member("mFreeLuckyDrawSprite", mFreeLuckyDrawSprite);
    layout.member("mHeroBattleNode", mHeroBattleNode);
    layout.member("mGameStartLabel", mGameStartLabel);
    layout.member("mUpgradeBtNode", mUpgradeBtNode);
    layout.member("mUpgradeBtvar", mUpgradeBtvar);
    layout.member("buttonEffectsSprite", buttonEffectsSprite);
    layout.button("mStartGameClicked", this, &GameStartLayer::onBuyPlayerClicked);
    layout.button("mPlayerUpgradeClicked", this, &GameStartLayer::mPlayerUpgradeClicked);
    layout.button("mLuckyDrawClicked", this, &GameStartLayer::luckyDrawClicked);
}

void GameStartLayer::onNodeLoaded() {
    mCounterNode = BattlePowerCounter::create();
    mFightingCountVar->addChild(mCounterNode);
    // Kept in a member because the flash repeats long after onEnterTransitionDidFinish has cleared
    // the frame cache.
    mFlashFrames = spriteFrameCache().frames("bt007_0%d.png", kFlashFrames);  // the layout loads their sheet
    blinkAnimation();
    createHeroStrip();
    scheduleOnce(&GameStartLayer::gameStartCall, kRewardDelay);
}

void GameStartLayer::onEnter() {
    // Filled in here as well, since update does not run until the transition is over.
    showCounts();
    upBtnAnimation();
    // A copy that moves on as soon as a step has been shown, while the saved step moves on when a
    // text is tapped away.
    mGuideStep = getDataByKey(KEY_TUTORIAL_STEP);
    ScreenSwitchLayer::onEnter();
}

void GameStartLayer::onEnterTransitionDidFinish() {
    director().purgeCachedData();
    // Cleared before initLayer, so that what the sparks and the hero load is not thrown out again.
    spriteFrameCache().clear();
    initLayer();
    ScreenSwitchLayer::onEnterTransitionDidFinish();
}

void GameStartLayer::initLayer() {
    mBoss = nullptr;
    mLasers = ObjectArray<HeroLaser>::create();
    // mLasers keeps alive the array that mHeroLaserArray points to. Both are set before the hero
    // is created.
    mHeroLaserArray = mLasers.get();

    ParticleSystem* sparks = ParticleSystem::create("Particles/enhanceBtn.plist");
    sparks->setPosition(mUpgradeBtvar->contentSize().center());
    mUpgradeBtvar->addChild(sparks, kSparksZOrder);

    createHeroShow();
    scheduleUpdate();
}

void GameStartLayer::onExit() {
    removeHeroSheets();
    ScreenSwitchLayer::onExit();
}

void GameStartLayer::backOpenLayer() {
    if (templateALayer) templateALayer->addLayer(screens::kPreparation);
}

void GameStartLayer::update(float /*seconds*/) {
    guideFightingOrStrengthening();
    showCounts();
    // Polled, so the caption changes as soon as Verdax is owned, without a call from wherever that
    // happened.
    if (chosenHero() == HeroNumber::Verdax && isOwned(HeroNumber::Verdax))
        mGameStartLabel->setText(kFightCaption);
}

void GameStartLayer::showCounts() {
    mReviveCountVar->setText(std::to_string(getDataByKey(KEY_REVIVE_ITEMS)));
    mRegrationCountVar->setText(std::to_string(getDataByKey(KEY_TRANSFORM_ITEMS)));
    showFreeSummons(*mFreeLuckyDrawSprite, *mLuckyDrawCountLabel);
}

void GameStartLayer::blinkAnimation() {
    constexpr float kSeconds = 0.15f;
    constexpr float kSwell = 1.5f;
    // Both steps keep x negative, since a positive value would flip the mirrored arrow to point
    // the other way.
    mLeftVar->runAction(
        repeatForever(sequence(scaleTo(kSeconds, -kSwell, kSwell), scaleTo(kSeconds, -1, 1))));
    zoomOutAndInRF(mRightVar, kSeconds, kSwell);
}

void GameStartLayer::upBtnAnimation() {
    buttonEffectsSprite->setVisible(true);
    buttonEffectsSprite->runAction(animate(mFlashFrames, kFlashFrameSeconds));
    // Waits for the five frames of 0.08 s, so the swell starts when the flash ends at 0.4 s.
    scheduleOnce(&GameStartLayer::upBtnScale, kFlashFrames * kFlashFrameSeconds);
}

// Hides the flash, swells the button and then calls upBtnAnimation, so the two methods keep each
// other going. A full round takes 0.4 + 0.3 + 0.2 + 0.2 = 1.1 s.
void GameStartLayer::upBtnScale() {
    constexpr float kRestSeconds = 0.3f;
    constexpr float kSwellSeconds = 0.2f;
    constexpr float kSwell = 1.1f;
    buttonEffectsSprite->setVisible(false);
    mUpgradeBtNode->runAction(sequence(delay(kRestSeconds), scaleTo(kSwellSeconds, kSwell),
                                       scaleTo(kSwellSeconds, 1),
                                       call(this, &GameStartLayer::upBtnAnimation)));
}

void GameStartLayer::onBuyPlayerClicked() {
    playSound(sound::kBuy);
    const HeroNumber hero = heroNamed(mHeroName);
    // A hero who can't fight yet leads to a way of getting one: Verdax is recruited directly, the
    // others come from the summon screen.
    if (canFight(hero)) return fighting();

    playSound(sound::kClick);
    if (hero == HeroNumber::Verdax) {
        recruitVerdax();
    } else {
        luckyDrawClicked();
    }
}

void GameStartLayer::fighting() {
    playSound(sound::kStart);
    // Saved before the loading layer opens, so that the hero is on record by the time loading
    // starts.
    saveDataByKeyValue(KEY_HERO_NAME, mHeroName);
    if (templateALayer) templateALayer->openLoadingLayer();
    gamelayer = nullptr;
    mPropsBatchNode = nullptr;
    removeFromParent();
}

void GameStartLayer::mPlayerUpgradeClicked() {
    playSound(sound::kClick);
    removeFromParent();
    // The layer may be gone by now, so no state of its own is used after the removal.
    if (templateALayer) templateALayer->openLayer(screens::kUpgrade);
}

void GameStartLayer::luckyDrawClicked() {
    if (templateALayer) templateALayer->openLotteryLayer(screens::kLottery);
}

void GameStartLayer::createHeroStrip() {
    TableView* strip = TableView::create(kStripViewSize);
    // Asks this layer for the cell size and the cells, through cellSize and cellAt.
    strip->reloadData(*this);
    // The offset is 0 at the left end and negative once scrolled. A cell is 1080 wide in a view of
    // 640, so at 0 there is more to the right.
    strip->onScroll = [this, strip] { showArrows(strip->contentOffset().x < 0); };
    mShowHeroNode->addChild(strip);
    // Set by hand, because onScroll was attached after the cells were loaded.
    showArrows(false);
}

void GameStartLayer::showArrows(bool scrolled) {
    mLeftVar->setVisible(scrolled);
    mRightVar->setVisible(!scrolled);
}

Size GameStartLayer::cellSize() {
    return kStripCellSize;
}

TableViewCell* GameStartLayer::cellAt(int index) {
    logLine("index: %i", index);
    TableViewCell* cell = CustomTableViewCell::create();
    // If the layout can't be made, the cell stays empty but still takes up its width.
    if (Node* cards = getNodeLayer(screens::kHeroStrip)) {
        cards->setPosition(kStripPlace);
        cell->addChild(cards);
    }
    return cell;
}

void GameStartLayer::guideFightingOrStrengthening() {
    // Moving on at once keeps the next frame from putting up the same step twice. A step that
    // returned false stays and is tried again.
    if (isTutorialAt(mGuideStep) && showGuideStep(mGuideStep)) ++mGuideStep;
}

bool GameStartLayer::showGuideStep(int step) {
    switch (step) {
        // Both steps point at the start button; they are the same hint at two places in the
        // tutorial.
        case tutorial::kPointAtStart:
        case tutorial::kPointAtLastStart:
            NewbieGuide::pointAt(*this, NewbieGuide::kHighZOrder, mHeroBattleNode->position(),
                                 NewbieGuide::Direction::Down);
            return true;
        case tutorial::kUpgradeText:
            // It waits until the gift has been collected.
            if (getDataByKey(KEY_GUIDE_STAGE) != tutorial::kGiftAfterLevel2) return false;
            showGuideText(GameIntroduce::Text::Upgrade, 0);
            return true;
        case tutorial::kPointAtUpgradeScreen:
            NewbieGuide::pointAt(*this, NewbieGuide::kHighZOrder, mUpgradeBtNode->position());
            return true;
        case tutorial::kFarewellText:
            showGuideText(GameIntroduce::Text::Farewell, kFarewellZOrder);
            return true;
        default: return false;
    }
}

void GameStartLayer::showGuideText(GameIntroduce::Text text, int zOrder) {
    // Holds back input until GameIntroduce::nextLine sets the flag again on a tap.
    saveBoolDataByKey(KEY_TUTORIAL_INPUT_FREE, false);
    addChild(GameIntroduce::creatGameIntroduce(text), zOrder, kTextTag);
}

void GameStartLayer::gameStartCall() {
    // Under the summon screen the dialog would take every touch without being seen, and a text or a pointer
    // under the dialog would do the same.
    if (getLotteryLayer || std::ranges::any_of(children(), isTutorialOverlay))
        return scheduleOnce(&GameStartLayer::gameStartCall, kRewardDelay);
    for (const auto [stage, level] : kRewards) {
        // Both have to match, so going back to level 2 once the stage has moved on gives nothing.
        // Without a match the call is not scheduled again.
        if (getDataByKey(KEY_GUIDE_STAGE) == stage && currentLevel() == level) guideLayer(stage);
    }
}

void GameStartLayer::guideLayer(int tag) {
    // Set before the reward dialog opens, so the tag is in place while it loads.
    gameConfig().setGuideTag(tag);
    openGuideLayer(screens::kGuideReward);
}

}  // namespace lw::game
