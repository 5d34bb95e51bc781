#include "enemies/BossHPArticle.h"

#include "core/Log.h"
#include "enemies/Boss.h"
#include "host/Services.h"

namespace lw::game {

namespace {

constexpr float kFull = 100;
/// The middle of the well, from the bar's lower left corner.
constexpr Point kWell{90, 10};

std::string layerFrame(int layer) {
    return formatted("BOSSHpFull_%d.png", layer);
}

}  // namespace

BossHPArticle::BossHPArticle(int phases)
    : mTopBar(ProgressBar::create(spriteFrameCache().frame(layerFrame(phases)))) {
    Sprite* frame = Sprite::createWithFrame("BOSSHpFrame.png");
    // The frame's caps reach past both ends of the well, which is centred under the boss.
    frame->setPosition(kWell);
    addChild(frame);

    mTopBar->setPosition(frame->contentSize().center());
    mTopBar->setPercentage(kFull);
    for (int layer = 1; layer < phases; ++layer) {
        Sprite* lower = mLowerLayers.emplace_back(Sprite::createWithFrame(layerFrame(layer)));
        lower->setPosition(mTopBar->position());
        frame->addChild(lower);
    }
    frame->addChild(mTopBar);
}

void BossHPArticle::bossHpChange(const Boss& boss) {
    mTopBar->setPercentage(boss.hpPercent());
}

void BossHPArticle::hChangeColor() {
    if (mLowerLayers.empty()) return;
    mTopBar->setFrame(mLowerLayers.back()->frame());
    mTopBar->setPercentage(kFull);
    mLowerLayers.back()->removeFromParent();
    mLowerLayers.pop_back();
}

}  // namespace lw::game
