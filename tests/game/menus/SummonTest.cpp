/*
 * Tests the summon screen: the chances of its prize tables, the scripted first ten five-draws, the
 * payment, and the sale of orbs over a battle. Draws become predictable by seeding the game's
 * random generator with a seed whose first rolls are known to fall into wanted ranges. The usual
 * course is open(), rigRolls(), draw() and collect(), each waiting for the button that ends its
 * part of the animation. The prizes are then read from the labels and compared with what reached
 * the save.
 */
#include <map>

#include "menus/GetLotteryLayer.h"
#include "services/Random.h"
#include "support/BattleTest.h"
#include "ui/Button.h"

namespace lw::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// These must match the screen's callback names letter by letter, because buttons are looked up by
// them.
constexpr const char* kDraw = "mFreePrizeCliced";
constexpr const char* kDrawFive = "mSuperPrizeClicked";
constexpr const char* kGet = "mGetLotteryClicked";
constexpr const char* kBack = "onLotteryBackClicked";

class SummonTest : public BattleTest {
protected:
    SummonTest() {
        // Starts without free draws, so a test that wants them has to say how many.
        saveDataByKeyValue(KEY_FREE_DRAWS, 0);
        openMainMenu();
    }

    void open() {
        press("mLotteryClicked");
        waitForButton(kDraw);
    }

    void waitForButton(const char* callback) {
        // A failed ASSERT leaves only this function. The calling test runs on, and its later
        // checks may fail as a consequence.
        ASSERT_TRUE(waitFor([&] { return findButton(callback); }, 3)) << callback;
    }

    /// Returns the prizes on show afterwards.
    Texts draw(const char* button) {
        // The button for taking the prizes appears when the show is over, so waiting for it makes
        // the list of prizes complete.
        press(button);
        waitForButton(kGet);
        return prizesOnShow();
    }

    void collect() {
        press(kGet);
        waitForButton(kDraw);
    }

    static Texts prizesOnShow() {
        Texts texts;
        for (const Label* label : findAll<Label>(playtest::visibleNodes())) {
            // Prize labels are told from all others by the multiplication sign.
            if (label->text().find("×") != std::string::npos) texts.push_back(label->text());
        }
        return texts;
    }

    /// Makes the next rolls, from 0 to 100, fall into these ranges.
    static void rigRolls(const std::vector<std::pair<float, float>>& ranges) {
        // Tries the seeds 0, 1, 2 and so on with a generator of its own and hands the first that
        // fits to the game. Call it right before the draw, as another roll in between would shift
        // the sequence. The search has no limit, so rare ranges cost time: rolls of 0.8, 0.2 and
        // 18 percent need about 350,000 seeds on average.
        Random trial(0);
        for (int seed = 0;; ++seed) {
            trial.srand48(seed);
            const bool fits = std::ranges::all_of(ranges, [&](auto range) {
                const float rolled = trial.uniform() * 100;
                return rolled >= range.first && rolled < range.second;
            });
            if (fits) return chance().srand48(seed);
        }
    }

    // Ranges that give the same prize in both tables. Adding up the chances below in their order,
    // 2888 coins lie at 32 to 53 in the first table and at 35 to 55 in the second, so 35 to 53
    // suits both. 888 coins begin at 53 and at 55, hence 55 to 100.
    static constexpr std::pair<float, float> kRoll888{55, 100};
    static constexpr std::pair<float, float> kRoll2888{35, 53};
};

TEST_F(SummonTest, BothTablesGiveTheirChances) {
    using enum PrizeCode;
    const auto expectChances = [](PrizeCode (*drawOne)(), const std::map<PrizeCode, double>& percents) {
        constexpr int kDraws = 100'000;
        std::map<PrizeCode, int> counts;
        testing::internal::CaptureStderr();  // every roll is logged
        for (int i = 0; i < kDraws; ++i) ++counts[drawOne()];
        testing::internal::GetCapturedStderr();

        // Has to come before the loop, since counts[code] adds an entry for a prize that was never
        // drawn. A prize outside the table also changes the size.
        EXPECT_EQ(counts.size(), percents.size());
        for (const auto& [code, percent] : percents) {
            const double expected = kDraws * percent / 100;
            // About four standard deviations for a rare prize: at 0.2 percent, 200 are expected
            // and about 57 more or fewer are allowed.
            EXPECT_NEAR(counts[code], expected, 4 * std::sqrt(expected)) << static_cast<int>(code);
        }
    };
    // clang-format off
    expectChances(GetLotteryLayer::getFreeRandomLottery01,
                  {{Coins38888, 1.5}, {Coins18888, 2.5}, {Revive1, 5}, {Coins8888, 5}, {Transform1, 18},
                   {Coins2888, 21}, {Coins888, 47}});
    expectChances(GetLotteryLayer::getRandomLottery01,
                  {{Tavik, 0.2}, {Kestrin, 0.8}, {Coins38888, 1.5}, {Coins18888, 2.5}, {Revive1, 5.5},
                   {Coins8888, 6.5}, {Transform1, 18}, {Coins2888, 20}, {Coins888, 45}});
    // clang-format on
}

TEST_F(SummonTest, TheFirstTenFiveDrawsFollowTheScriptAcrossVisits) {
    const Texts script[] = {
        {"金币×2888", "变身×1", "金币×2888", "复活×1", "金币×8888"},
        {"变身×2", "金币×2888", "金币×888", "复活×1", "金币×2888"},
        {"金币×888", "金币×2888", "金币×888", "复活×1", "变身×1"},
        {"金币×888", "复活×1", "金币×888", "变身×2", "金币×2888"},
        {"复活×1", "金币×888", "金币×888", "金币×2888", "金币×2888"},
        {"金币×2888", "变身×1", "金币×888", "金币×888", "变身×1"},
        {"金币×888", "金币×888", "变身×1", "金币×888", "复活×1"},
        {"金币×888", "金币×2888", "金币×888", "复活×1", "金币×888"},
        {"金币×2888", "金币×888", "金币×888", "金币×2888", "变身×1"},
        {"金币×888", "变身×1", "金币×888", "Ravok×1", "金币×2888"},
    };
    // The screen is left and opened again on each turn, so the position in the script has to come
    // from the save.
    for (int turn = 0; const Texts& prizes : script) {
        open();
        EXPECT_TRUE(findLabel("已进行" + std::to_string(turn) + "/10"));
        EXPECT_FALSE(findLabel("已获得"));
        EXPECT_EQ(draw(kDrawFive), prizes) << turn;
        EXPECT_EQ(getDataByKey(KEY_FIVE_DRAWS_DONE), ++turn);
        press(kBack);
    }
    // The sum of the script: 16872 + 37544 + 8888 = 63304 coins.
    EXPECT_EQ(getDataByKey(KEY_COINS), 19 * 888 + 13 * 2888 + 8888);
    EXPECT_EQ(getDataByKey(KEY_TRANSFORM_ITEMS), 11);
    EXPECT_EQ(getDataByKey(KEY_REVIVE_ITEMS), 7);
    EXPECT_TRUE(getBoolDataByKey(KEY_RAVOK_OWNED));

    open();
    EXPECT_FALSE(findLabel("已进行"));
    EXPECT_TRUE(findLabel("已获得"));
}

TEST_F(SummonTest, FreeSummonsAreSpentBeforeCoinsAndNothingIsDrawnOnCredit) {
    saveDataByKeyValue(KEY_FREE_DRAWS, 1);
    // With the 888 coins of the free draw this makes exactly 5000, the price of the next one. That
    // draw pays 2888, too little for a third.
    saveDataByKeyValue(KEY_COINS, 5000 - 888);
    open();
    EXPECT_TRUE(findLabel("免费召唤"));

    rigRolls({kRoll888, kRoll2888});
    EXPECT_THAT(draw(kDraw), ElementsAre("金币×888"));
    EXPECT_EQ(getDataByKey(KEY_FREE_DRAWS), 0);
    EXPECT_EQ(getDataByKey(KEY_COINS), 5000);

    EXPECT_FALSE(findLabel("免费召唤")) << "the next draw is not free";
    EXPECT_THAT(draw(kDraw), ElementsAre("金币×2888"));
    EXPECT_EQ(getDataByKey(KEY_FREE_DRAWS), 0);
    EXPECT_EQ(getDataByKey(KEY_COINS), 2888);

    collect();
    EXPECT_TRUE(findLabel("普通召唤"));
    press(kDraw);
    wait(2);
    EXPECT_THAT(prizesOnShow(), IsEmpty());
    EXPECT_EQ(getDataByKey(KEY_COINS), 2888);
    EXPECT_EQ(getDataByKey(KEY_FREE_DRAWS_DONE), 3);
}

TEST_F(SummonTest, AButtonIsInReachOnlyWhenItMayBePressed) {
    saveDataByKeyValue(KEY_FREE_DRAWS, 2);
    saveDataByKeyValue(KEY_COINS, 9000);
    open();
    // Remembered now, because the button cannot be found during the intro and the show.
    const Point drawButton = findButton(kDraw)->worldPosition();
    EXPECT_FALSE(findButton(kGet));
    press(kBack);
    EXPECT_FALSE(isOnStage("GetLotteryLayer"));

    press("mLotteryClicked");
    rigRolls({kRoll888});
    for (int taps = 0; taps < 40; ++taps) tap(drawButton);  // through the intro and into the show
    // Forty taps make one draw: one of two free summons is used, and 9000 + 888 coins remain.
    EXPECT_EQ(getDataByKey(KEY_FREE_DRAWS), 1);
    EXPECT_EQ(getDataByKey(KEY_COINS), 9888);
    for (const char* button : {kDraw, kDrawFive, kGet, kBack}) EXPECT_FALSE(findButton(button)) << button;
}

TEST_F(SummonTest, TheFifth888OfACycleBecomesTransformations) {
    // Ten finished five-draws put the script behind the player, so the prizes are rolled.
    saveDataByKeyValue(KEY_FIVE_DRAWS_DONE, 10);
    open();
    for (int cycle = 1; cycle <= 2; ++cycle) {
        // All five rolls ask for 888 coins, yet the fifth prize is changed. The second round shows
        // that the count starts again with a new cycle, as four more prizes of 888 are paid.
        rigRolls(std::vector(5, kRoll888));
        EXPECT_THAT(draw(kDrawFive), ElementsAre("金币×888", "金币×888", "金币×888", "金币×888",
                                                 testing::AnyOf("变身×1", "变身×2")));
        EXPECT_EQ(getDataByKey(KEY_COINS), cycle * 4 * 888);
        collect();
    }
}

TEST_F(SummonTest, ACycleGivesOneHeroAndNeverOneThatIsOwned) {
    // The heroes' shares of the second table: 0.2 percent for Tavik, then 0.8 for Kestrin.
    constexpr std::pair<float, float> kRollTavik{0, 0.2f};
    constexpr std::pair<float, float> kRollKestrin{0.2f, 1};
    saveDataByKeyValue(KEY_FIVE_DRAWS_DONE, 10);
    open();

    // Three rolls for two prizes. Tavik's roll is dropped because this cycle already has its hero,
    // and the third roll takes its place.
    rigRolls({kRollKestrin, kRollTavik, kRoll2888});
    const Texts first = draw(kDrawFive);
    EXPECT_EQ(first[0], "Kestrin×1");
    EXPECT_EQ(first[1], "金币×2888");
    EXPECT_FALSE(getBoolDataByKey(KEY_TAVIK_OWNED));
    collect();

    // Kestrin is owned by now, so his roll is dropped and the next one fills the first place.
    // Tavik is still free to come second.
    rigRolls({kRollKestrin, kRoll2888, kRollTavik});
    const Texts second = draw(kDrawFive);
    EXPECT_EQ(second[0], "金币×2888");
    EXPECT_EQ(second[1], "Tavik×1");
    EXPECT_TRUE(getBoolDataByKey(KEY_KESTRIN_OWNED) && getBoolDataByKey(KEY_TAVIK_OWNED));
}

TEST_F(SummonTest, ANewPrizeReplacesThePictureOfTheLast) {
    // Collects the scale of each visible prize picture. One left over from the draw before would
    // make the list longer or show the wrong scale.
    const auto scalesOnShow = [] {
        std::vector<float> scales;
        for (const Node* node : playtest::visibleNodes()) {
            if (node->tag() == 186) scales.push_back(node->scaleX());
        }
        return scales;
    };
    saveDataByKeyValue(KEY_FREE_DRAWS, 2);
    open();
    for (int round = 0; round < 2; ++round) {
        draw(kDrawFive);
        EXPECT_EQ(scalesOnShow(), std::vector(5, 1.2f));
        draw(kDraw);
        EXPECT_THAT(scalesOnShow(), ElementsAre(2));
    }
}

TEST_F(SummonTest, VerdaxJoinsOnceAndForNothing) {
    open();
    press("mVerdaxClicked");
    EXPECT_TRUE(getBoolDataByKey(KEY_VERDAX_OWNED));
    EXPECT_EQ(chosenHero(), HeroNumber::Verdax);
    EXPECT_TRUE(findLabel("已获得"));

    // Puts the choice back to Pellan, so a second press that chose Verdax again would be noticed.
    saveDataByKeyValue(KEY_HERO_NAME, "Pellan");
    press("mVerdaxClicked");
    EXPECT_EQ(chosenHero(), HeroNumber::Pellan);
}

TEST_F(SummonTest, APrizeAndItsPriceSurviveQuittingDuringTheShow) {
    saveDataByKeyValue(KEY_COINS, 5000);
    open();
    rigRolls({kRoll2888});
    press(kDraw);
    // Restarts in the middle of the show. The balance of 5000 - 5000 + 2888 proves that price and
    // prize were both saved before it ended.
    restart();
    EXPECT_EQ(getDataByKey(KEY_COINS), 2888);
}

TEST_F(SummonTest, TheMissingOrbsAreSoldOverTheBattleAndCanBeCleared) {
    startQuietBattle();
    // The request number grows as the price falls, from 100000 at request 1 to 1000 at request 6.
    for (int request = 1; const int price : {100000, 50000, 20000, 10000, 5000, 1000}) {
        SCOPED_TRACE(price);
        // The offer that is one coin short comes first, while there are no orbs yet; the exact
        // price then buys all seven.
        for (const auto& [coins, coinsLeft, orbs] : {std::tuple{price - 1, price - 1, 0}, {price, 0, 7}}) {
            saveDataByKeyValue(KEY_COINS, coins);
            GetLotteryLayer::openBuyDilogLayer(request);
            EXPECT_TRUE(findLabel("您是否花费" + std::to_string(price) + "金币召唤剩下的Lumet？"));
            wait(0.5);
            press("mBuySureClicked");
            EXPECT_EQ(getDataByKey(KEY_COINS), coinsLeft);
            EXPECT_EQ(getDataByKey(KEY_ORB_COUNT), orbs);
        }
        // Takes the orbs away again, so the next request also starts from none.
        GetLotteryLayer::clearBlessBall();
        ++request;
    }

    // The first and the last orb, and the keys on either side of them.
    const auto switches = {KEY_SOUND_ON, KEY_ORB_1, KEY_ORB_7, KEY_BOSS_MODE_UNLOCKED};
    for (const SaveKey key : switches) saveBoolDataByKey(key, true);
    GetLotteryLayer::clearBlessBall();
    // Relies on the order of the save keys: the two neighbours lie outside the orbs' range and
    // must keep their value.
    for (const SaveKey key : switches)
        EXPECT_EQ(getBoolDataByKey(key), key < KEY_ORB_1 || key > KEY_ORB_7) << key;
}

}  // namespace
}  // namespace lw::game
