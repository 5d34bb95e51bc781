/*
 * Sells the levels of the upgrade ladder and shows what the next one brings. A press runs
 * ascendToNextLevel, which pays and saves through buyLevel; the labels are not touched there.
 * Instead update compares the saved level with mShownLevel on each frame and calls showLevel when
 * they differ. showLevel then fills in the next offer or, at the top, turns the screen into its
 * full-level form.
 */
#include "menus/HeroUpgradeLayer.h"

#include "actions/Actions.h"
#include "core/Log.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "menus/Holdings.h"
#include "menus/NewbieGuide.h"
#include "menus/UpgradeLadder.h"
#include "menus/UpgradeScrollView.h"
#include "shell/Sounds.h"
#include "shell/TemplateALayer.h"

namespace lw::game {
namespace {

constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.05f;

/// Pays for `level` and stores what it brings. Does nothing if the player cannot afford it.
void buyLevel(int level) {
    // The price is indexed by the level being bought, so going from 3 to 4 costs
    // GoldConsumptionArr[4]. Coins are taken first, and a refusal leaves the saved levels and
    // bonuses as they were.
    if (!spendCoins(GoldConsumptionArr[level])) return;

    const AbilityLevels& abilities = HeroLvelArray[level];
    GameData::saveDataByKeyValue(KEY_UPGRADE_LEVEL, level);
    GameData::saveDataByKeyValue(KEY_ATTACK_LEVEL, abilities.attack);
    GameData::saveDataByKeyValue(KEY_COIN_LEVEL, abilities.coin);
    // The looked-up bonus is saved next to its level. Write both keys together, or the level and
    // the effect will disagree; the same holds for the rampage and transformation pairs.
    GameData::saveFloatDataByKey(KEY_COIN_BONUS, HeroGoldCOINSGetArr[abilities.coin]);
    GameData::saveDataByKeyValue(KEY_RAMPAGE_LEVEL, abilities.rampage);
    GameData::saveFloatDataByKey(KEY_RAMPAGE_TIME_BONUS, HeroOutbreakTimeArr[abilities.rampage]);
    GameData::saveDataByKeyValue(KEY_TRANSFORM_LEVEL, abilities.transformation);
    GameData::saveFloatDataByKey(KEY_TRANSFORM_TIME_BONUS,
                                 HeroTransformationTimeArr[abilities.transformation]);
}

}  // namespace

const ScreenFile screens::kUpgrade{"PlayerUpgradeScene.ccbi", "PlayerUpgradeScene",
                                   HeroUpgradeLayerLoader::loader(), "UpgradeTableView",
                                   UpgradeScrollViewLoader::loader()};

// The hero is read once, from the show name, so the portrait and the battle power keep to that
// hero for the life of the screen, even if the name changes later.
HeroUpgradeLayer::HeroUpgradeLayer() : mHeroNumber(heroNamed(gameConfig().getShowName())) {
    heroUpgradeLayer = this;
    if (m_pobScenesStack) m_pobScenesStack->add(this);
    logLine("Hero:%s", gameConfig().getShowName());
}

HeroUpgradeLayer::~HeroUpgradeLayer() {
    gameConfig().resetTagConfigs();
}

void HeroUpgradeLayer::bind(Bindings& layout) {
    layout.member("mHeroPortrait", mHeroPortrait);
    layout.member("mFigtingNumVar", mFigtingNumVar);
    layout.member("mCurrentLevelLabel", mCurrentLevelLabel);
    layout.member("mTableViewNode", mTableViewNode);
    layout.member("mUpgradeNode", mUpgradeNode);
    layout.member("mUpgradeButton", mUpgradeButton);
    layout.member("mIntroduceBMT", mIntroduceBMT);
    layout.member("mAttributeIntroductionLabel1", mAttributeIntroductionLabel1);
    layout.member("mAttributeIntroductionLabel2", mAttributeIntroductionLabel2);
    layout.member("mAttributeIntroductionLabel3", mAttributeIntroductionLabel3);
    layout.member("mUpgradeBtnLabel", mUpgradeBtnLabel);
    layout.member("mGoldSprite", mGoldSprite);
    layout.member("mGoldConsumptionQuantityLabel", mGoldConsumptionQuantityLabel);
    layout.member("mFullLevelPromptLabel", mFullLevelPromptLabel);
    layout.member("mFullLevelLabel", mFullLevelLabel);
    layout.button("upgradeClicked", this, &HeroUpgradeLayer::ascendToNextLevel);
}

void HeroUpgradeLayer::onNodeLoaded() {
    // The bound members are used here without a check, so bind must have run before and the layout
    // must supply them.
    mHeroPortrait->setFrame(SpriteFrame::ofFile(formatted("upgrade/portrait%s.png", nameOf(mHeroNumber))));
    mCounterNode = BattlePowerCounter::create();
    mFigtingNumVar->addChild(mCounterNode);
    mCounterNode->caculateFight(mHeroNumber);
}

void HeroUpgradeLayer::onEnter() {
    guideStrengthenDamage();
    scheduleUpdate();
    // The pulse has to start before showLevel, which stops it at the top level. In the other order
    // a full-level screen would open with its group pulsing.
    upBtnAnimation();
    showLevel();
    ScreenSwitchLayer::onEnter();
}

void HeroUpgradeLayer::update(float /*seconds*/) {
    // Polling catches a level changed by any route, not only by the button on this screen.
    if (upgradeLevel() != mShownLevel) showLevel();
    guideBack();
}

void HeroUpgradeLayer::backOpenLayer() {
    if (templateALayer) templateALayer->addLayer(screens::kUpgrade);
}

void HeroUpgradeLayer::ascendToNextLevel() {
    playSound(sound::kPick);
    // The guard keeps level + 1 inside the tables. The new level reaches the labels with the next
    // update, while the battle power is worked out again at once, even when the purchase was
    // refused.
    if (upgradeLevel() < kTopUpgradeLevel) buyLevel(upgradeLevel() + 1);
    mCounterNode->caculateFight(mHeroNumber);
}

void HeroUpgradeLayer::showLevel() {
    mShownLevel = upgradeLevel();
    mCurrentLevelLabel->setText(formatted("当前等级lv.%d", mShownLevel));
    // The top level needs its own branch because showNextLevelProperties reads the row after
    // mShownLevel, and the top has no next row.
    if (mShownLevel == kTopUpgradeLevel)
        showFullLevelInformation();
    else
        showNextLevelProperties();
}

void HeroUpgradeLayer::showNextLevelProperties() {
    const AbilityLevels& now = HeroLvelArray[mShownLevel];
    const AbilityLevels& next = HeroLvelArray[mShownLevel + 1];
    mGoldConsumptionQuantityLabel->setText(std::to_string(GoldConsumptionArr[mShownLevel + 1]));

    // The two abilities that rise stand around the attack, each with the total that it will reach.
    const auto coins = formatted("金币获得系数+%.2f%%", HeroGoldCOINSGetArr[next.coin]);
    const auto rampage = formatted("暴走时长+%.2f秒", HeroOutbreakTimeArr[next.rampage]);
    const auto transformation = formatted("变身时长+%.2f秒", HeroTransformationTimeArr[next.transformation]);
    // Rampage is the fallback on both sides. If coin and rampage rise, the left label shows coins
    // and the right one rampage; if rampage and transformation rise, the left shows rampage and
    // the right transformation. A step that raised both coin and transformation would leave
    // rampage unmentioned.
    mAttributeIntroductionLabel1->setText(next.coin > now.coin ? coins : rampage);
    mAttributeIntroductionLabel2->setText(formatted("攻击力%d级", next.attack));
    mAttributeIntroductionLabel3->setText(next.transformation > now.transformation ? transformation
                                                                                   : rampage);
}

void HeroUpgradeLayer::showFullLevelInformation() {
    // Stopping the pulse leaves the group at whatever scale it had reached, so the scale is set
    // back to 1. The switch to this form is one-way: showNextLevelProperties sets texts but does
    // not show the hidden nodes again.
    mUpgradeNode->stopAllActions();
    mUpgradeNode->setScale(1);
    mUpgradeButton->setEnabled(false);
    mFullLevelLabel->setVisible(true);
    mFullLevelPromptLabel->setVisible(true);
    // The element type is spelled out because the members are RefPtrs to different classes, from
    // which a bare braced list could not deduce one type.
    for (Node* offer : std::initializer_list<Node*>{
             mIntroduceBMT, mAttributeIntroductionLabel1, mAttributeIntroductionLabel2,
             mAttributeIntroductionLabel3, mGoldSprite, mGoldConsumptionQuantityLabel, mUpgradeBtnLabel})
        offer->setVisible(false);
}

void HeroUpgradeLayer::upBtnAnimation() {
    zoomOutAndInRF(mUpgradeNode, kPulseSeconds, kPulseScale);
}

void HeroUpgradeLayer::guideStrengthenDamage() {
    if (!isTutorialAt(tutorial::kPointAtUpgrade)) return;
    // Adding the centre of the group's size moves the pointer from the node's position to the
    // middle of the button group.
    const Point button = mUpgradeNode->position() + mUpgradeNode->contentSize().center();
    NewbieGuide::pointAt(*this, NewbieGuide::kHighZOrder, button);
}

void HeroUpgradeLayer::guideBack() {
    // The stage can arrive while the screen is open, so this is asked on each frame. The flag is
    // spent only when the stage matches, which gives one pointer per screen and not one per frame.
    if (!mBackPointerPending || !isTutorialAt(tutorial::kPointAtUpgradeBack)) return;
    mBackPointerPending = false;
    NewbieGuide::pointAtBackButton(*this);
}

}  // namespace lw::game
