/*
 * Rolls a row of digit labels on a 10 ms timer until they show a fixed number. caculateFight sets
 * the target and restarts the count; lableCountCallBack redraws the labels on each tick and
 * unschedules itself once the last has settled.
 */
#include "menus/BattlePowerCounter.h"

#include <algorithm>

#include "core/Log.h"
#include "host/Services.h"
#include "services/Random.h"
#include "shell/ScreenBaseLayer.h"

namespace lw::game {
namespace {

constexpr const char* kFont = "Published-iOS/fnt/battlenumber.fnt";
constexpr float kDigitSpacing = 40;
constexpr int kHighestPower = 99999;
constexpr float kTickSeconds = 0.01f;
constexpr int kTicksPerDigit = 10;
constexpr int kRollingDigits = 9;  // a 9 shows only once it has settled

}  // namespace

void BattlePowerCounter::getNumSprites() {
    for (int i = 0; i < kDigitCount; ++i) {
        mLabels[i] = BitmapLabel::create("0", kFont);
        mLabels[i]->setPositionX(static_cast<float>(i) * kDigitSpacing);
        addChild(mLabels[i]);
    }
}

void BattlePowerCounter::caculateFight(HeroNumber hero) {
    // The clamp keeps the text at five characters, one for each label: 87 gives "00087".
    mDigits = formatted("%05d", std::clamp(ScreenBaseLayer::getFightingValues(hero), 0, kHighestPower));
    mCounterTicks = 0;
    schedule(&BattlePowerCounter::lableCountCallBack, kTickSeconds);
}

void BattlePowerCounter::lableCountCallBack() {
    ++mCounterTicks;
    for (int i = kDigitCount - 1; i >= 0; --i) {
        // Label i settles at tick (5 - i) * 10, so the rightmost at 10 and the leftmost at 50.
        const bool rolling = mCounterTicks < (kDigitCount - i) * kTicksPerDigit;
        mLabels[i]->setText(rolling ? std::to_string(chance().below(kRollingDigits)) : mDigits.substr(i, 1));
    }
    if (mCounterTicks == kDigitCount * kTicksPerDigit) unschedule(&BattlePowerCounter::lableCountCallBack);
}

}  // namespace lw::game
