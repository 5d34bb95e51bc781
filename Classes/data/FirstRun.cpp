/*
 * Gives a new player's settings their starting values, in the single call that finds the first-run
 * marker unset. Numeric defaults go through the isHave calls, which leave a setting alone if it
 * already holds a number other than 0. Switches, orbs and the tutorial step are written outright,
 * so with a lost marker 250 coins survive while the music switch returns to on.
 */
#include "data/FirstRun.h"

#include "core/Log.h"
#include "data/GameData.h"

namespace lw::game {
namespace {

// An entry that gives no text stores "0".
struct Default {
    int key;
    const char* text = "0";
};

// If only the first-run marker was lost, whichever of these holds a number other than 0 is kept.
constexpr Default kWholeDefaults[] = {
    {KEY_SIGN_IN_DAY, "1"},
    {KEY_SIGN_IN_YEAR, "2014"},
    {KEY_SIGN_IN_MONTH, "5"},
    {KEY_SIGN_IN_DATE, "15"},
    {KEY_BOSS_MODE_BOSS},
    {KEY_LEVELS_CLEARED},
    {KEY_FIRST_CLEAR_COUNT},
    {KEY_CURRENT_LEVEL, "1"},
    {KEY_BOSS_MODE_START_PAGE},
    {KEY_GAME_MODE, kLevelMode},
    {KEY_COINS},
    {KEY_HERO_NAME, nameOf(HeroNumber::Pellan)},
    {KEY_ATTACK_LEVEL},
    {KEY_TRANSFORM_LEVEL},
    {KEY_GUIDE_STAGE, "1"},
    {KEY_COIN_LEVEL},
    {KEY_RAMPAGE_LEVEL},
    {KEY_UPGRADE_LEVEL},
    {KEY_TRANSFORM_ITEMS, "2"},
    {KEY_ORB_COUNT},
    {KEY_FREE_DRAWS},
    {KEY_REVIVE_ITEMS},
};
// These are tested as floats, because a stored 0.5 read as a whole number would be 0 and count as
// unset.
constexpr int kFloatZeros[] = {KEY_5,
                               KEY_TRANSFORM_TIME_BONUS,
                               KEY_COIN_BONUS,
                               KEY_DAMAGE_BONUS,
                               KEY_RAMPAGE_TIME_BONUS,
                               KEY_FREE_DRAWS_DONE,
                               KEY_FIVE_DRAWS_DONE,
                               KEY_HP_BONUS};
constexpr int kUnreadWholeKeys[] = {1, 7, 8, 12, 18, 19, 20};
constexpr int kUnreadFloatKey = 6;

constexpr int kSwitchesOn[] = {KEY_PELLAN_OWNED, KEY_MUSIC_ON, KEY_SOUND_ON, KEY_TUTORIAL_ON,
                               KEY_TUTORIAL_INPUT_FREE};
constexpr int kSwitchesOff[] = {KEY_BOSS_MODE_UNLOCKED, KEY_TAVIK_OWNED, KEY_KESTRIN_OWNED,
                                KEY_VERDAX_OWNED,       KEY_RAVOK_OWNED, KEY_ALL_BOSSES_OPEN,
                                KEY_LEVEL_AWARD_PENDING};

}  // namespace

void writeFirstRunDefaults() {
    if (GameData::isHaveSaveFile()) return logLine("the encrption file exit");

    for (const int key : BOSS_COMPLEXITY) GameData::isHaveFloatSaveData(key, "1");
    // A word such as Verdax parses as the number 0, so a stored hero name is replaced by Pellan
    // even where the coins are kept.
    for (const auto& [key, text] : kWholeDefaults) GameData::isHaveSaveData(key, text);
    for (const int key : kFloatZeros) GameData::isHaveFloatSaveData(key, "0");
    for (const int key : kUnreadWholeKeys) GameData::isHaveSaveData(key, "0");
    GameData::isHaveFloatSaveData(kUnreadFloatKey, "0");

    for (const int key : kSwitchesOn) GameData::saveBoolDataByKey(key, true);
    for (const int key : kSwitchesOff) GameData::saveBoolDataByKey(key, false);
    // The loop needs the orb keys to be consecutive numbers.
    for (int orb = KEY_ORB_1; orb <= KEY_ORB_7; ++orb) GameData::saveBoolDataByKey(orb, false);
    GameData::saveDataByKeyValue(KEY_TUTORIAL_STEP, 0);
    logLine("the encrption file not exit");
}

}  // namespace lw::game
