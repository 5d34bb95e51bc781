// Drops and their effects, and the scenery of the battle field.
#include "battle/ClsBulletNode.h"
#include "battle/WarningArea.h"
#include "shell/Sounds.h"
#include "support/BattleTest.h"

namespace lw::game {
namespace {

using testing::Contains;

class FieldTest : public BattleTest {
protected:
    void SetUp() override { startQuietBattle(); }

    // Replaces the whole table of drops with the given row, so the loot depends on that row alone.
    // The source only lends its position and is not put on the stage.
    static void throwLoot(Point from, PropsConfig row) {
        row.key = "loot";
        gamelayer->mPropsConfigVector = {row};
        Node* source = Node::create();
        source->setPosition(from);
        DropsConfigs::explodesObjects(source, row.key);
    }

    // Drops the loot right on the hero, where three steps are enough to pick it up.
    void collect(const PropsConfig& row) {
        throwLoot(mHero->position(), row);
        step(3);
    }
};

TEST_F(FieldTest, CoinsThatFallPastTheHeroAreCollectedAndTheRestStayWithinTheSides) {
    throwLoot({320, 700}, {.PP1 = 600});
    wait(5);
    const int missed = static_cast<int>(mObjectArary->size());
    EXPECT_GT(missed, 100);
    EXPECT_LT(missed, 500);
    // Each collected coin is worth 2, and those missed stay in the array: with 200 missed, the
    // gold would be 800.
    EXPECT_EQ(gameConfig().getGoldValue(), 2 * (600 - missed));
    EXPECT_THAT(takeSounds(), Contains(sound::kCoin));
    for (DropObjects* coin : *mObjectArary) {
        // The top edge lies below the screen, so the coins left over have fallen past the hero and
        // are not still on their way.
        EXPECT_LT(coin->coolideRect().top(), 0);
        EXPECT_NEAR(coin->position().x, 320, 302);
    }
}

TEST_F(FieldTest, AMagnetFetchesEveryDropAndOutlivesItsOwn) {
    throwLoot({40, 900}, {.PP2 = 2});
    wait(4);
    collect({.PP5 = 1});
    wait(5);
    EXPECT_EQ(gameConfig().getGoldValue(), 20);
    collect({.PP5 = 1});
    EXPECT_EQ(countShowing("magnet_"), 3);
    wait(5);
    EXPECT_FALSE(gameConfig().getIsMagnet());
    EXPECT_FALSE(isShowing("magnet_"));
}

TEST_F(FieldTest, NothingHomesWhileThereIsNoHero) {
    gamelayer->gameWin();
    // The magnet is switched on with no hero to fly to, so the three drops must simply remain.
    mHero->destroy();
    gameConfig().setIsMagnet(true);
    throwLoot({320, 200}, {.PP1 = 3});
    wait(1);
    EXPECT_EQ(mObjectArary->size(), 3u);
}

TEST_F(FieldTest, APowerUpStartsAnewWithEachPickupAndWearsNoAuraInThePowerForm) {
    saveFloatDataByKey(KEY_RAMPAGE_TIME_BONUS, 2);
    saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 1);
    collect({.PP9 = 100});
    wait(8);
    collect({.PP6 = 1});
    EXPECT_EQ(countShowing("angry0"), 1);
    EXPECT_EQ(countShowing("battle/powerWord.png"), 1);

    press("mRegrationClicked");
    wait(4);
    EXPECT_FALSE(isShowing("angry0"));
    // Together with the 4 s above this makes 13.4 s since the pickup, of which 11.8 count. The
    // aura is still due here and gone 0.3 s later, so the effect ends at about 12 s.
    wait(9.4);  // the cut-in's 1.6 s do not count
    EXPECT_EQ(countShowing("angry0"), 1);
    EXPECT_EQ(gamelayer->mDamageBonus, 0.2f);
    wait(0.3);
    EXPECT_FALSE(isShowing("angry0"));
    EXPECT_FALSE(isShowing("battle/powerFrame.png"));
    EXPECT_EQ(gamelayer->mDamageBonus, 0);
}

TEST_F(FieldTest, TheMapNeverShowsAGapAndSpeedUpsCompound) {
    ParallaxLayer& map = *gamelayer->mBattleMap;
    map.setMapSpeed(150, 300);
    map.speedUp(0.5f);
    map.speedUp(0.5f);
    // 150 * 1.5 * 1.5 is 337.5, where adding the two halves would give 300. The clouds end at 1.5
    // times that new map speed, not at 300 * 2.25 = 675.
    EXPECT_EQ(map.mapSpeed(), 337.5f);
    EXPECT_EQ(map.cloudSpeed(), 506.25f);

    const std::vector<Node*> copies = map.children();
    for (int i = 0; i < 600; ++i) {
        step();
        const Rect first = copies[0]->worldBox();
        const Rect second = copies[1]->worldBox();
        // Two copies exactly one height apart, the lower starting at or below the bottom edge and
        // the upper reaching the top, cover the screen in each of the 600 steps.
        ASSERT_NEAR(std::abs(first.y - second.y), first.height, 0.1);
        ASSERT_LE(std::min(first.y, second.y), 0);
        ASSERT_GE(std::max(first.top(), second.top()), winSize.height);
    }
}

TEST_F(FieldTest, WarningsAndPuffsRemoveThemselves) {
    gamelayer->addChild(ClsBulletNode::create());
    gamelayer->addChild(WarningArea::create(mHero));
    EXPECT_EQ(find<WarningArea>()->worldBox().height, winSize.height);
    wait(0.9);
    EXPECT_FALSE(isOnStage("ClsBulletNode"));
    EXPECT_TRUE(isShowing("warningIcon"));
    wait(0.5);
    // The icon goes first, between 0.9 and 1.4 s, and the area follows by 1.55 s.
    EXPECT_FALSE(isShowing("warningIcon"));
    EXPECT_TRUE(isOnStage("WarningArea"));
    wait(0.15);
    EXPECT_FALSE(isOnStage("WarningArea"));
}

}  // namespace
}  // namespace lw::game
