/*
 * Runs the strip's life as one sequence of two beats and a fade in width, and uses its callbacks
 * to remove first the sign, whose own pulse has no end, and then the strip.
 */
#include "battle/WarningArea.h"

#include "battle/GameLayer.h"

namespace lw::game {
namespace {

constexpr int kIconZOrder = 300;
constexpr Point kTopCenter{0.5f, 1};
constexpr float kBeatSeconds = 0.5f;
constexpr float kShrunk = 0.8f;

}  // namespace

WarningArea::WarningArea(float x) : mIcon(Sprite::createWithFrame("warningIcon.png")) {
    const Point top{x, winSize.height};
    mIcon->setAnchor(kTopCenter);
    mIcon->setPosition(top);
    mIcon->runAction(repeatForever(sequence(scaleTo(kBeatSeconds, kShrunk), scaleTo(kBeatSeconds, 1))));
    gamelayer->addChild(mIcon, kIconZOrder);

    setFrame("warningArea.png");
    // Must precede the actions below, which read scaleY() to hold this stretch while only the
    // width beats. A picture 200 high in a window of 1000 gets a scale of 5.
    setScaleY(winSize.height / contentSize().height);
    setAnchor(kTopCenter);
    setPosition(top);
    runAction(sequence(scaleTo(kBeatSeconds, kShrunk, scaleY()), scaleTo(kBeatSeconds, 1, scaleY()),
                       call(this, &WarningArea::cleanWarning), scaleTo(kBeatSeconds, 0, scaleY()),
                       call(this, &WarningArea::cleanWarningArea)));
}

void WarningArea::cleanWarning() {
    // The sign is a child of the battle scene, not of the strip, so it may be gone first, and the
    // weak pointer is tested.
    if (mIcon) mIcon->removeFromParent();
}

}  // namespace lw::game
