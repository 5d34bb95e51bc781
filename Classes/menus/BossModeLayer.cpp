/*
 * Shows one boss picture at a time and remembers which boss is on show for the screens that
 * follow. onNodeLoaded fills two arrays of pictures, open and locked, and both arrow buttons then
 * go through showPage, which swaps the picture, saves the boss number and updates the lock, the
 * arrows and the count. The start button goes by the lock that showPage left.
 */
#include "menus/BossModeLayer.h"

#include "core/Log.h"
#include "data/Documents.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "host/Services.h"
#include "shell/Animations.h"
#include "shell/Sounds.h"
#include "shell/TemplateALayer.h"

namespace lw::game {
namespace {

constexpr int kLastPage = kBossCount - 1;
constexpr float kBobSeconds = 0.4f;
constexpr Point kBob{0, 5};
// A turned page's boss glides in from the side it was turned towards, and fades up on the way.
constexpr float kTurnSeconds = 0.25f;
constexpr float kTurnShift = 90;
constexpr float kTurnEase = 0.5f;

/// Goes by the level last chosen on the map, not by the levels cleared.
bool isBossOpen(int boss) {
    // Boss n needs a level above n: level 3 opens bosses 1 and 2, but not 3.
    return GameData::currentLevel() > boss || GameData::getBoolDataByKey(KEY_ALL_BOSSES_OPEN);
}

}  // namespace

const ScreenFile screens::kBossMode{"BossModeLayer.ccbi", "BossModeLayer", BossModeLayerLoader::loader()};

BossModeLayer::BossModeLayer() {
    if (m_pobScenesStack) m_pobScenesStack->add(this);
    bossModeLayer = this;
    m_BossModeStack = mOpenPictures.get();
    m_BossModeCloseStack = mLockedPictures.get();
    // The fight that it was chosen for, if any, has been left.
    gameConfig().setComplexTag(0);
}

void BossModeLayer::bind(Bindings& layout) {
    layout.member("mShowBossNode", mShowBossNode);
    layout.member("mBossBattleLockVar", mBossBattleLockVar);
    layout.member("mLeftArrowVar", mLeftArrowVar);
    layout.member("mRightArrowVar", mRightArrowVar);
    layout.member("mBossModeCountVar", mBossModeCountVar);
    layout.button("onPageLeftButton", this, &BossModeLayer::onPageLeftclicked);
    layout.button("onPageRightButton", this, &BossModeLayer::onPageRightclicked);
    layout.button("onBossModeStartButton", this, &BossModeLayer::onBossBattleclicked);
}

void BossModeLayer::onNodeLoaded() {
    spriteFrameCache().addSheet("Published-iOS/BossUI/BossUI.plist");
    for (int boss = 1; boss <= kBossCount; ++boss) {
        // Boss n goes in at index n - 1 in both arrays, so showPage can use the page index for
        // either.
        mOpenPictures->add(Sprite::createWithFrame(formatted("Boss%d.png", boss)));
        mLockedPictures->add(Sprite::createWithFrame(formatted("BossB%d.png", boss)));
    }
    saveDataByKeyValue(KEY_BOSS_MODE_START_PAGE, currentLevel() - 1);
    // mPageIndex is still 0 here, so the first page appears without a glide.
    showPage(0);
    // The bob runs on the holder rather than on a picture, so it outlasts page turns and adds to
    // the glide.
    mShowBossNode->runAction(bobForever(kBobSeconds, kBob));
}

void BossModeLayer::backOpenLayer() {
    if (templateALayer) templateALayer->addLayer(screens::kBossMode);
}

void BossModeLayer::onPageLeftclicked() {
    playSound(sound::kSwitchOff);
    if (mPageIndex > 0) showPage(mPageIndex - 1);
}

void BossModeLayer::onPageRightclicked() {
    playSound(sound::kSwitchOn);
    if (mPageIndex < kLastPage) showPage(mPageIndex + 1);
}

void BossModeLayer::onBossBattleclicked() {
    playSound(sound::kConfirm);
    // The lock picture's visibility is also the record of whether this boss may be fought.
    if (!mBossBattleLockVar->isVisible() && templateALayer) templateALayer->openLayer(screens::kDifficulty);
}

void BossModeLayer::showPage(int index) {
    const int boss = index + 1;
    const bool open = isBossOpen(boss);
    // Taken before mPageIndex changes: 1 for a turn to the right, -1 to the left.
    const int turn = index - mPageIndex;
    mPageIndex = index;
    // The difficulty dialog and the victory screen read the boss from this key.
    saveDataByKeyValue(KEY_BOSS_MODE_BOSS, boss);

    mShowBossNode->removeAllChildren();
    Sprite* picture = (open ? mOpenPictures : mLockedPictures)->at(index);
    mShowBossNode->addChild(picture);
    picture->stopAllActions();  // a page turned again mid-glide starts afresh
    // The sprites are reused, so one whose glide was cut short would otherwise come back off
    // centre and half faded.
    picture->setPosition({});
    picture->setOpacity(Node::kOpaque);
    if (turn != 0) {
        // Turning from page 2 to page 3 starts the picture at x = 90 and slides it left to 0;
        // turning back starts at -90.
        picture->setPosition({turn > 0 ? kTurnShift : -kTurnShift, 0});
        picture->setOpacity(0);
        picture->runAction(spawn(easeIn(moveTo(kTurnSeconds, {}), kTurnEase), fadeIn(kTurnSeconds)));
    }
    mBossBattleLockVar->setVisible(!open);
    mLeftArrowVar->setVisible(index > 0);
    mRightArrowVar->setVisible(index < kLastPage);
    mBossModeCountVar->setText(formatted("%d / %d", boss, kBossCount));
}

}  // namespace lw::game
