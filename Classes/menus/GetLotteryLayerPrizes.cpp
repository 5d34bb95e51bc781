// What the summon screen can give, at what odds, and how a prize is shown and paid.
#include <algorithm>
#include <span>

#include "core/Log.h"
#include "host/Services.h"
#include "menus/GetLotteryLayer.h"
#include "services/Random.h"

namespace lw::game {
namespace {

using enum PrizeCode;

// One row serves both the show and the payment, so the amount on the label is the amount saved.
// For a hero the amount is only text.
struct Prize {
    const char* picture;
    const char* name;
    int amount;
    SaveKey key;  // the count that grows by the amount, or a hero's owned switch
};

/// In the order of the codes.
constexpr Prize kPrizes[] = {
    {"GOLDO01.png", "金币", 888, KEY_COINS},          {"GOLDO02.png", "金币", 2888, KEY_COINS},
    {"GOLDO03.png", "金币", 8888, KEY_COINS},         {"GOLDO04.png", "金币", 18888, KEY_COINS},
    {"GOLDO05.png", "金币", 38888, KEY_COINS},        {"REGO.png", "变身", 1, KEY_TRANSFORM_ITEMS},
    {"REGO.png", "变身", 2, KEY_TRANSFORM_ITEMS},     {"REVIVO.png", "复活", 1, KEY_REVIVE_ITEMS},
    {"REVIVO.png", "复活", 2, KEY_REVIVE_ITEMS},      {"VERDAX.png", "Verdax", 1, KEY_VERDAX_OWNED},
    {"RAVOK.png", "Ravok", 1, KEY_RAVOK_OWNED},       {"TAVIK.png", "Tavik", 1, KEY_TAVIK_OWNED},
    {"KESTRIN.png", "Kestrin", 1, KEY_KESTRIN_OWNED},
};

/// The first five-draws, which lead up to Ravok.
constexpr PrizeCode kScript[GetLotteryLayer::kScriptedTurns][GetLotteryLayer::kPanelCount] = {
    {Coins2888, Transform1, Coins2888, Revive1, Coins8888},
    {Transform2, Coins2888, Coins888, Revive1, Coins2888},
    {Coins888, Coins2888, Coins888, Revive1, Transform1},
    {Coins888, Revive1, Coins888, Transform2, Coins2888},
    {Revive1, Coins888, Coins888, Coins2888, Coins2888},
    {Coins2888, Transform1, Coins888, Coins888, Transform1},
    {Coins888, Coins888, Transform1, Coins888, Revive1},
    {Coins888, Coins2888, Coins888, Revive1, Coins888},
    {Coins2888, Coins888, Coins888, Coins2888, Transform1},
    {Coins888, Transform1, Coins888, Ravok, Coins2888},
};

/// A roll of 0 to 100 wins the first band whose bound lies above it, and otherwise the smallest prize.
struct Band {
    // In percent and cumulative: a band's chance is its bound less the one before. The rows must
    // stay in rising order, because the search halves the list.
    double below;
    PrizeCode code;
};

/// Half of the revive band goes to 8888 coins, by a second roll.
constexpr Band kSingleOdds[] = {
    {1.5, Coins38888}, {4, Coins18888}, {14, Revive1}, {32, Transform1}, {53, Coins2888},
};
// Tavik has 0.2 percent, Kestrin 0.8 and 38888 coins 1.5. The bands end at 55, which leaves 45
// percent for 888 coins.
constexpr Band kFiveDrawOdds[] = {
    {0.2, Tavik},    {1, Kestrin},    {2.5, Coins38888}, {5, Coins18888},
    {10.5, Revive1}, {17, Coins8888}, {35, Transform1},  {55, Coins2888},
};

constexpr int kMost888PerCycle = 4;

// Marks the prize picture so that the next draw can find and replace it.
constexpr int kPictureTag = 186;
constexpr int kPictureZOrder = 1;
constexpr Point kPicturePosition{0, 10};
constexpr float kSingleScale = 2;
constexpr float kFiveDrawScale = 1.2f;

const Prize& prizeOf(PrizeCode code) {
    // The codes start at 1, so Coins888 reads row 0 and Kestrin, the thirteenth, row 12. A new
    // code needs its row at the same place in kPrizes.
    return kPrizes[static_cast<int>(code) - 1];
}

bool isHero(PrizeCode code) {
    // Holds because the heroes stand at the end of PrizeCode. A prize of another kind must be
    // entered before Verdax.
    return code >= Verdax;
}

float randomFloat() {
    return chance().uniform() * 100;
}

PrizeCode roll(std::span<const Band> odds, std::string_view logPattern) {
    const float rolled = randomFloat();
    logLine(logPattern, rolled);
    // Finds the first bound strictly above the roll. In the single table a roll of 20 passes 14
    // and stops at 32, giving Transform1; exactly 14 is already outside the revive band; 60 passes
    // every bound and gives 888 coins.
    const auto band = std::ranges::upper_bound(odds, double{rolled}, {}, &Band::below);
    return band == odds.end() ? Coins888 : band->code;
}

}  // namespace

PrizeCode GetLotteryLayer::getFreeRandomLottery01() {
    const PrizeCode code = roll(kSingleOdds, "概率01:%f");
    // The second roll is made only in the 10 percent revive band, leaving 5 percent for a revive
    // and 5 for 8888 coins.
    return code == Revive1 && chance().below(100) >= 50 ? Coins8888 : code;
}

PrizeCode GetLotteryLayer::getRandomLottery01() {
    return roll(kFiveDrawOdds, "概率02:%f");
}

PrizeCode GetLotteryLayer::fiveDrawPrize(int turn, int panel) {
    // A negative count in the save reads the first row instead of memory before the table.
    return turn < kScriptedTurns ? kScript[std::max(turn, 0)][panel] : getRandomLottery01();
}

void GetLotteryLayer::startCycle() {
    mHeroPrizeOpen = true;
    mGold888Count = 1;
}

/// Returns what is given for `code`, and counts it against the cycle.
PrizeCode GetLotteryLayer::applyCycleRules(PrizeCode code) {
    if (isHero(code)) {
        if (!mHeroPrizeOpen || getBoolDataByKey(prizeOf(code).key))
            return applyCycleRules(getFreeRandomLottery01());
        mHeroPrizeOpen = false;
    } else if (code == Coins888) {
        // The counter starts at 1 and four such prizes bring it to 5, so the fifth becomes one or
        // two transformations, at even odds.
        if (mGold888Count > kMost888PerCycle) return chance().below(2) == 0 ? Transform1 : Transform2;
        ++mGold888Count;
    }
    return code;
}

void GetLotteryLayer::drawLottery(PrizeCode code, const PrizePanel& panel) {
    // From here on only the given prize counts, not the one drawn, so that the picture, the label
    // and the save agree.
    const PrizeCode given = applyCycleRules(code);
    const Prize& prize = prizeOf(given);

    Sprite* picture = Sprite::create(formatted("Published-iOS/SpecilUI/%s", prize.picture));
    picture->setPosition(kPicturePosition);
    picture->setScale(mIsPaidDraw ? kFiveDrawScale : kSingleScale);
    // Without this the pictures of earlier draws would pile up in the panel.
    panel.node->removeChildByTag(kPictureTag);
    panel.node->addChild(picture, kPictureZOrder, kPictureTag);
    panel.label->setText(formatted("%s×%d", prize.name, prize.amount));

    // A key without a case of its own is taken for a hero's switch and set to true. A prize that
    // adds to a new count therefore needs its own case.
    switch (prize.key) {
        case KEY_COINS: return saveGoldLottery(prize.amount);
        case KEY_TRANSFORM_ITEMS: return saveRegrationLottery(prize.amount);
        case KEY_REVIVE_ITEMS: return saveReviveLottery(prize.amount);
        default: return saveBoolDataByKey(prize.key, true);
    }
}

}  // namespace lw::game
