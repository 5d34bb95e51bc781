/*
 * Drives the upgrade screen through the save data: a test writes a level and a balance, opens the
 * hub in its strengthening mode, presses the upgrade button, then reads back saved values, labels
 * and bars. The upgrade level is the source of the rest, since the attack level equals it and the
 * other three ability levels follow from its remainder by three. The expected prices are worked
 * out here from the tests' own tables, so a change of the game's prices has to be repeated here.
 * The bonus tables are checked separately, without a screen.
 */
#include "SubScreenTest.h"
#include "menus/UpgradeLadder.h"
#include "ui/Button.h"
#include "ui/ProgressBar.h"

namespace lw::game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;

class UpgradeTest : public SubScreenTest {
protected:
    void openWith(int level, int coins) {
        saveDataByKeyValue(KEY_UPGRADE_LEVEL, level);
        saveDataByKeyValue(KEY_COINS, coins);
        openHub(kStrengthenMode);
    }

    void buy() {
        press("upgradeClicked");
        step();
    }

    /// Attack, coin, rampage and transformation level, then the last three's bonuses.
    static std::vector<std::string> storedAbilities() {
        std::vector<std::string> texts;
        for (const SaveKey key : {KEY_ATTACK_LEVEL, KEY_COIN_LEVEL, KEY_RAMPAGE_LEVEL, KEY_TRANSFORM_LEVEL,
                                  KEY_COIN_BONUS, KEY_RAMPAGE_TIME_BONUS, KEY_TRANSFORM_TIME_BONUS})
            texts.push_back(getStringDataByKey(key));
        return texts;
    }

    /// Coin, rampage and transformation level.
    static std::vector<int> abilityLevels() {
        return {getDataByKey(KEY_COIN_LEVEL), getDataByKey(KEY_RAMPAGE_LEVEL),
                getDataByKey(KEY_TRANSFORM_LEVEL)};
    }

    static std::vector<float> bars() {
        std::vector<float> percentages;
        for (const ProgressBar* bar : findAll<ProgressBar>()) percentages.push_back(bar->percentage());
        return percentages;
    }
};

/// The price rises by a fixed amount within each ten levels, and leaps between them.
int priceOf(int level) {
    // Both arrays are indexed by level / 10, so level 12 costs 2800 + 2 * 500 = 3800. The sixth
    // entries serve level 50, and a level of 60 or more would read past the end.
    constexpr int kPriceAtTen[] = {0, 2800, 9300, 22300, 43800, 77800};
    constexpr int kRise[] = {200, 500, 1000, 1500, 2000, 0};
    return kPriceAtTen[level / 10] + level % 10 * kRise[level / 10];
}

TEST_F(UpgradeTest, EveryLevelCostsItsPriceAndRaisesTheAttackAndTwoAbilities) {
    openWith(0, 0);
    EXPECT_THAT(bars(), ElementsAre(0, 0, 0, 0));
    for (int level = 1; level <= 50; ++level) {
        SCOPED_TRACE(level);
        const auto before = storedAbilities();
        const std::vector<int> levelsBefore = abilityLevels();
        EXPECT_TRUE(findLabel(std::to_string(priceOf(level))));

        // One coin short must leave the level, the balance and the abilities untouched. The single
        // coin added afterwards buys the level and brings the balance to exactly 0, which pins the
        // price from both sides.
        saveDataByKeyValue(KEY_COINS, priceOf(level) - 1);
        buy();
        ASSERT_EQ(upgradeLevel(), level - 1);
        ASSERT_EQ(getDataByKey(KEY_COINS), priceOf(level) - 1);
        ASSERT_EQ(storedAbilities(), before);

        addToData(KEY_COINS, 1);
        buy();
        ASSERT_EQ(upgradeLevel(), level);
        EXPECT_EQ(getDataByKey(KEY_COINS), 0);
        EXPECT_EQ(attackLevel(), level);
        // The coins, the rampage and the transformation take turns to stay where they were.
        std::vector<int> rises = abilityLevels();
        for (std::size_t i = 0; i < rises.size(); ++i) rises[i] -= levelsBefore[i];
        // Level 1 leaves the transformation behind, level 2 the rampage and level 3 the coins.
        // Over fifty levels this adds up to 34, 33 and 33 rises.
        EXPECT_THAT(rises, ElementsAre(int{level % 3 != 0}, int{level % 3 != 2}, int{level % 3 != 1}));
        EXPECT_TRUE(findLabel("当前等级lv." + std::to_string(level)));
    }

    EXPECT_THAT(bars(), Each(FloatEq(100)));
    EXPECT_TRUE(findLabel("+50.00"));
    EXPECT_TRUE(findLabel("已满级"));
    EXPECT_FALSE(findLabel("77800"));
    saveDataByKeyValue(KEY_COINS, 1'000'000);
    // Drops the sounds of the earlier purchases, so that the check below hears just the press at
    // the full level.
    takeSounds();
    buy();
    EXPECT_THAT(takeSounds(), testing::IsEmpty());
    EXPECT_EQ(getDataByKey(KEY_COINS), 1'000'000);
}

TEST_F(UpgradeTest, ALevelStoresItsAbilitiesAndTheirBonuses) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {"1", "1", "1", "0", "0.500000", "0.050000", "0.000000"}},
        {2, {"2", "2", "1", "1", "1.000000", "0.050000", "0.050000"}},
        {3, {"3", "2", "2", "2", "1.000000", "0.100000", "0.100000"}},
        {20, {"20", "14", "13", "13", "9.800000", "0.860000", "0.900000"}},
        {44, {"44", "30", "29", "29", "38.400002", "3.750000", "3.780000"}},
        {49, {"49", "33", "33", "32", "47.000000", "5.000000", "4.680000"}},
        {50, {"50", "34", "33", "33", "50.000000", "5.000000", "5.000000"}},
    };
    openWith(0, 1'000'000);
    for (const auto& [level, abilities] : cases) {
        // The upgrade level jumps between rows while the abilities keep the values of the row
        // before. Going from 3 to 20 must still store 14, 13 and 13, so a purchase has to derive
        // them from the new level instead of adding one.
        saveDataByKeyValue(KEY_UPGRADE_LEVEL, level - 1);
        buy();
        EXPECT_EQ(storedAbilities(), abilities) << level;
    }
}

// A short table would be filled up with zeros.
TEST(UpgradeLadderTest, EveryAbilityLevelIsWorthMoreThanTheOneBefore) {
    const auto rises = [](const auto& table) {
        // Looks for a neighbour pair whose left value is not smaller than the right one. Finding
        // none means the table rises strictly, so equal entries fail too.
        return std::ranges::adjacent_find(table, std::greater_equal{}) == std::end(table);
    };
    EXPECT_TRUE(rises(HeroGoldCOINSGetArr));
    EXPECT_TRUE(rises(HeroOutbreakTimeArr));
    EXPECT_TRUE(rises(HeroTransformationTimeArr));
}

TEST_F(UpgradeTest, TheOfferNamesWhatRisesFromTopToBottom) {
    const std::vector<const char*> offers[] = {
        {"金币获得系数+0.50%", "攻击力1级", "暴走时长+0.05秒"},
        {"金币获得系数+1.00%", "攻击力2级", "变身时长+0.05秒"},
        {"暴走时长+0.10秒", "攻击力3级", "变身时长+0.10秒"},
    };
    openWith(0, 10'000);
    for (const auto& lines : offers) {
        float above = 960;
        for (const char* line : lines) {
            const Label* label = findLabel(line);
            ASSERT_TRUE(label) << line;
            // The exchange hands back the height of the line before and stores this one for the
            // next round. Heights shrink down the screen.
            EXPECT_LT(label->worldPosition().y, std::exchange(above, label->worldPosition().y));
        }
        buy();
    }
    // Three purchases lead to the levels 3, 2, 2 and 2 out of 50, 34, 33 and 33, hence 3 / 50 = 6
    // percent for the attack.
    EXPECT_THAT(bars(),
                ElementsAre(FloatEq(6), FloatEq(200.0f / 34), FloatEq(200.0f / 33), FloatEq(200.0f / 33)));
}

TEST_F(UpgradeTest, TheCounterSettlesFromTheRightOnThePowerOfTheHeroOnShow) {
    gameConfig().setShowName("Tavik");
    openWith(49, 77'800);
    EXPECT_TRUE(isShowing("portraitTavik"));

    press("upgradeClicked");
    for (int settled = 1; settled <= 5; ++settled) {
        step(10);
        // Ten steps settle one more digit: the text must end in 0, then 20, 720, 0720 and at last
        // 90720.
        EXPECT_THAT(battlePower(), testing::EndsWith(std::string("90720").substr(5 - settled)));
        if (settled < 5) {
            EXPECT_NE(battlePower().front(), '9');
        }
    }
}

TEST_F(UpgradeTest, ADamagedLevelCountsAsTheNearestEndOfTheLadder) {
    // Level -7 counts as 0, so 200 coins, the price of level 1, are enough and the saved level
    // becomes 1.
    openWith(-7, 200);
    buy();
    EXPECT_EQ(getDataByKey(KEY_UPGRADE_LEVEL), 1);

    saveDataByKeyValue(KEY_UPGRADE_LEVEL, 9000);
    step();
    EXPECT_TRUE(findLabel("当前等级lv.50"));
    EXPECT_FALSE(findButton("upgradeClicked")->isEnabled());
}

}  // namespace
}  // namespace lw::game
