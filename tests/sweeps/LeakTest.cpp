// A long evening of play leaves nothing behind.
#include "Menus.h"
#include "WayHome.h"
#include "data/Documents.h"
#include "support/GameTest.h"

namespace lw::game {
namespace {

using Leaks = GameTest;

TEST_F(Leaks, FiftyBattlesLeaveAsManyObjectsAsOne) {
    constexpr int kBattles = 50;
    playtest::writeSave({.level = kLevelCount, .upgradeLevel = 30, .reviveItems = 60});
    for (const HeroIdentity& hero : kHeroes) saveBoolDataByKey(ownedKeyOf(hero.number), true);

    std::size_t afterFirst = 0;
    for (int battle = 0; battle < kBattles; ++battle) {
        openLevelMap(*this);
        chooseLevel(*this, battle % kLevelCount + 1);
        buyUpgrades(*this);
        startBattle(*this, kHeroes[battle % std::size(kHeroes)].number);
        // Every third is given up half way, with its monsters and bullets in the air.
        playBattle(*this, battle % 3 == 2 ? 30 : 600);
        goHome(*this);
        if (battle == 0) afterFirst = Ref::liveCount();
        ASSERT_EQ(Ref::liveCount(), afterFirst) << "after battle " << battle + 1;
    }
}

}  // namespace
}  // namespace lw::game
