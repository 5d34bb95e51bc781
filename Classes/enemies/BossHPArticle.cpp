#include "enemies/BossHPArticle.h"

#include "core/Log.h"
#include "enemies/Boss.h"
#include "host/Services.h"

namespace lw::game {

namespace {

constexpr float kFull = 100;
/// The layers lie this far inside the frame.
constexpr Point kInset{0, 1};

std::string layerFrame(int layer) {
    return formatted("BOSSHpFull_%d.png", layer);
}

}  // namespace

BossHPArticle::BossHPArticle(int phases)
    : mTopBar(ProgressBar::create(spriteFrameCache().frame(layerFrame(phases)))) {
    Sprite* frame = Sprite::createWithFrame("BOSSHpFrame.png");
    frame->setAnchor({0, 0});
    addChild(frame);

    mTopBar->setPosition(mTopBar->contentSize().center() + kInset);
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
