/*
 * Checks how the save writes, reads and repairs its values. Texts and numbers are stored as
 * encoded text under a numbered key and are read back as a string, an int or a float, while
 * switches are stored as real booleans. Reading is forgiving: damaged numbers are cut short or
 * clamped, and the stored text stays as it is. A restart looks at the first-run marker to decide
 * whether the defaults are written again, so a test that changes the marker has to flush it before
 * restarting.
 */
#include <climits>

#include "services/Settings.h"
#include "support/GameTest.h"

namespace lw::game {
namespace {

using Save = GameTest;

TEST_F(Save, TextsAreStoredInBase64UnderTheNumberedKey) {
    // The lengths of one, two and three bytes cover both paddings and none: "f" ends in ==, "fo"
    // in =, "foo" in neither. The last case has bytes above 127, which must come back unchanged.
    const std::pair<const char*, const char*> kCases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"Pellan", "UGVsbGFu"}, {"\xFF\xFE灯", "//7nga8="}};
    for (const auto& [text, stored] : kCases) {
        saveDataByKeyValue(7, text);
        EXPECT_EQ(settings().getString("MarvoQuilTREXANOVSPELDIK7"), stored);
        EXPECT_EQ(getStringDataByKey(7), text);
    }
    // Decoding stops at the line break, so the second half is dropped. Below, a lone character
    // after a full group is too little for a byte and is ignored.
    EXPECT_EQ(userParseData("Zm9v\nYmFy"), "foo");
    EXPECT_EQ(userParseData("Zm9vY"), "foo");
}

TEST_F(Save, NumbersAreReadAsFarAsTheyGo) {
    // Leading blanks are skipped and reading ends at the first character that does not fit, so "
    // -12x" gives -12. "nan" has to become 0, since a real NaN would spread through every sum.
    const struct {
        const char* text;
        int whole;
        float real;
    } kCases[] = {{"", 0, 0}, {"Pellan", 0, 0}, {" -12x", -12, -12}, {"2.750000", 2, 2.75f}, {"nan", 0, 0}};
    for (const auto& [text, whole, real] : kCases) {
        saveDataByKeyValue(KEY_COINS, text);
        EXPECT_EQ(getDataByKey(KEY_COINS), whole) << text;
        EXPECT_EQ(getFloatDataByKey(KEY_COINS), real) << text;
    }
}

TEST_F(Save, ACountStopsAtTheLargestInt) {
    saveDataByKeyValue(KEY_COINS, INT_MAX - 5);
    // The plain sum would overflow the int, so the addition has to stop at the limit instead of
    // wrapping to a negative count.
    addToData(KEY_COINS, 888);
    EXPECT_EQ(getDataByKey(KEY_COINS), INT_MAX);
    saveDataByKeyValue(KEY_COINS, "99999999999999999999999");
    EXPECT_EQ(getDataByKey(KEY_COINS), INT_MAX);
}

TEST_F(Save, DamagedIndexesAreClampedAndNotWrittenBack) {
    for (const int key : {KEY_CURRENT_LEVEL, KEY_ATTACK_LEVEL, KEY_UPGRADE_LEVEL, KEY_BOSS_MODE_BOSS})
        saveDataByKeyValue(key, 999);
    saveDataByKeyValue(KEY_HERO_NAME, "Nobody");
    // 999 comes back as the upper end of each range, and -3 further down as the lower: 1 to 36 for
    // the level, 0 to 50 for the two upgrades, 1 to 9 for the boss.
    EXPECT_EQ(std::tuple(currentLevel(), attackLevel(), upgradeLevel(), bossModeBoss()),
              std::tuple(36, 50, 50, 9));
    EXPECT_EQ(chosenHero(), HeroNumber::Pellan);
    EXPECT_EQ(getStringDataByKey(KEY_HERO_NAME), "Nobody");

    for (const int key : {KEY_CURRENT_LEVEL, KEY_ATTACK_LEVEL, KEY_UPGRADE_LEVEL, KEY_BOSS_MODE_BOSS})
        saveDataByKeyValue(key, -3);
    EXPECT_EQ(std::tuple(currentLevel(), attackLevel(), upgradeLevel(), bossModeBoss()),
              std::tuple(1, 0, 0, 1));
    EXPECT_EQ(getDataByKey(KEY_CURRENT_LEVEL), -3);
}

TEST_F(Save, TheFirstRunWritesEveryDefault) {
    // Lists only the texts that differ from "0"; each key found neither here nor in the two switch
    // sets is expected to hold "0".
    std::map<int, std::string> texts = {{2, "Pellan"}, {16, "2"}, {25, "1"},  {27, "LEVEL"}, {55, "1"},
                                        {56, "2014"},  {57, "5"}, {58, "15"}, {65, "1"},     {49, ""}};
    for (int key = 29; key <= 37; ++key) texts[key] = "1";
    const std::set<int> on = {22, 38, 39, 59, 61};
    const std::set<int> off = {23, 24, 40, 41, 42, 43, 44, 45, 46, 47, 48, 51, 62, 63};

    for (int key = 0; key < kSaveKeyCount; ++key) {
        SCOPED_TRACE(key);
        if (on.contains(key) || off.contains(key)) {
            // Checks the stored type as well, because a switch saved as text would be a different
            // kind of entry.
            EXPECT_TRUE(settings().holdsBool(keyText(key)));
            EXPECT_EQ(getBoolDataByKey(key), on.contains(key));
        } else {
            EXPECT_EQ(getStringDataByKey(key), texts.contains(key) ? texts[key] : "0");
        }
    }
}

TEST_F(Save, OnlyALostMarkerRepeatsTheFirstRunAndThatKeepsTheNumbers) {
    saveDataByKeyValue(KEY_COINS, 700);
    saveDataByKeyValue(KEY_BOSS_3_DIFFICULTY, 3);
    // Zero differs from the first run's 2, so this value shows whether the defaults were written
    // again.
    saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 0);
    skipTutorial();
    restart();
    EXPECT_EQ(getDataByKey(KEY_TRANSFORM_ITEMS), 0);
    EXPECT_EQ(getDataByKey(KEY_TUTORIAL_STEP), 1000);

    settings().setBool(KEY_FIRST_RUN_MARKER, false);
    settings().flush();
    restart();
    // The repeated first run keeps coins and boss progress, but resets the transformation items
    // from 0 to 2 and the tutorial from step 1000 to 0.
    EXPECT_EQ(getDataByKey(KEY_COINS), 700);
    EXPECT_EQ(getDataByKey(KEY_BOSS_3_DIFFICULTY), 3);
    EXPECT_EQ(getDataByKey(KEY_TRANSFORM_ITEMS), 2);
    EXPECT_TRUE(isTutorialAt(0));
}

}  // namespace
}  // namespace lw::game
