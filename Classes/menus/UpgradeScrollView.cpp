/*
 * Fills the four gauges from the saved ability levels and bonuses. The order matters: bind finds
 * the figures and holders, onNodeLoaded puts a bar into each gauge's holder, and only then can
 * onEnter show values.
 */
#include "menus/UpgradeScrollView.h"

#include "core/Log.h"
#include "menus/UpgradeLadder.h"

namespace lw::game {
namespace {

constexpr const char* kBarPicture = "Published-iOS/ccbResources/levelProgress.png";
constexpr float kBarX = -1;

// A bonus of 0.5 reads "+0.50".
std::string bonusText(SaveKey key) {
    return formatted("+%.2f", GameData::getFloatDataByKey(key));
}

}  // namespace

void UpgradeScrollView::bind(Bindings& layout) {
    layout.member("mBulletPriceVar", mAttack.figure);
    layout.member("mBulletProgressVar", mAttack.holder);
    layout.member("mGoldPriceVar", mCoins.figure);
    layout.member("mCoinProgressVar", mCoins.holder);
    layout.member("mRegrationPriceVar", mTransformation.figure);
    layout.member("mRegrationProgressVar", mTransformation.holder);
    layout.member("mAngryPriceVar", mRampage.figure);
    layout.member("mAngryProgressVar", mRampage.holder);
    layout.member("mHurtProgressVar", mHurtProgressVar);
}

void UpgradeScrollView::onNodeLoaded() {
    for (Gauge* gauge : {&mAttack, &mCoins, &mTransformation, &mRampage}) {
        gauge->bar = ProgressBar::create(SpriteFrame::ofFile(kBarPicture));
        gauge->bar->setPositionX(kBarX);
        gauge->holder->addChild(gauge->bar);
    }
}

void UpgradeScrollView::onEnter() {
    showCurrentLevelAttribute();
    ScreenSwitchLayer::onEnter();
}

// Polls the upgrade level and redraws only when it differs from the one last shown.
void UpgradeScrollView::update(float /*seconds*/) {
    if (upgradeLevel() != mShownLevel) showCurrentLevelAttribute();
}

// Ability levels and bonuses are not watched themselves, so they must be saved by the time update
// sees a new upgrade level.
void UpgradeScrollView::showCurrentLevelAttribute() {
    mShownLevel = upgradeLevel();
    mAttack.show(std::to_string(attackLevel()), KEY_ATTACK_LEVEL, kTopAbilityLevels.attack);
    mCoins.show(bonusText(KEY_COIN_BONUS), KEY_COIN_LEVEL, kTopAbilityLevels.coin);
    mRampage.show(bonusText(KEY_RAMPAGE_TIME_BONUS), KEY_RAMPAGE_LEVEL, kTopAbilityLevels.rampage);
    mTransformation.show(bonusText(KEY_TRANSFORM_TIME_BONUS), KEY_TRANSFORM_LEVEL,
                         kTopAbilityLevels.transformation);
}

void UpgradeScrollView::Gauge::show(const std::string& text, SaveKey levelKey, int topLevel) const {
    figure->setText(text);
    // At level 17 of 34 the bar stands at 100 * 17 / 34 = 50 percent. The casts keep the fraction.
    bar->setPercentage(100 * static_cast<float>(getDataByKey(levelKey)) / static_cast<float>(topLevel));
}

}  // namespace lw::game
