// A hero's battle power as five digits, which roll at random and then settle from right to left.
#pragma once

#include <array>
#include <string>

#include "data/HeroNumber.h"
#include "ui/Label.h"

namespace lw::game {

class BattlePowerCounter : public Node {
public:
    /// Shows "00000", with the leftmost digit centred on its position.
    static BattlePowerCounter* create() { return make<BattlePowerCounter>(); }

    /// Rolls to the hero's power with the stored upgrades. A roll that is under way starts over.
    void caculateFight(HeroNumber hero);

    BattlePowerCounter() { getNumSprites(); }

private:
    static constexpr int kDigitCount = 5;

    void getNumSprites();
    void lableCountCallBack();

    std::array<RefPtr<BitmapLabel>, kDigitCount> mLabels;  // from the left
    std::string mDigits;                                   // what they will settle on
    int mCounterTicks = 0;
};

}  // namespace lw::game
