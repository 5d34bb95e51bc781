/*
 * Works straight on the saved data and keeps no state of its own.
 */
#include "menus/Holdings.h"

#include "data/GameData.h"

namespace lw::game {

bool spendCoins(int price) {
    // A balance equal to the price is enough: 800 coins pay for 800 and leave 0.
    if (GameData::getDataByKey(KEY_COINS) < price) return false;
    GameData::addToData(KEY_COINS, -price);
    return true;
}

void recruitVerdax() {
    GameData::saveDataByKeyValue(KEY_HERO_NAME, nameOf(HeroNumber::Verdax));
    GameData::saveBoolDataByKey(KEY_VERDAX_OWNED, true);
}

void showFreeSummons(Node& badge, Label& count) {
    constexpr int kMostShown = 9;
    const int summons = GameData::getDataByKey(KEY_FREE_DRAWS);
    // Nine still shows as a digit; ten would need two characters, so it becomes N.
    count.setText(summons > kMostShown ? "N" : std::to_string(summons));
    if (summons > 0) return;
    badge.setVisible(false);
    count.setVisible(false);
}

}  // namespace lw::game
