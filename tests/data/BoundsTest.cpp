// The frame within which content is tuned: the size of each table, the range of each value, and the figures
// that the economy and the art are built on. Unlike a level's load, this also sees the spare rows.
#include "data/Documents.h"
#include "data/LoadData.h"

#include <gmock/gmock.h>
#include <json/reader.h>
#include <json/value.h>

#include <sstream>

namespace lw::game {
namespace {

// JsonCpp's stream operator throws on malformed text, so a broken document ends the test instead
// of passing as an empty root.
Json::Value parsed(std::string_view document) {
    Json::Value root;
    std::istringstream(std::string(document)) >> root;
    return root;
}

// Both ends are included. It serves for row counts as well as for values.
struct Range {
    double least;
    double most;
};

// Gives a matcher rather than a bool, so that a failure prints the value together with the limits.
auto isWithin(Range range) {
    return testing::AllOf(testing::Ge(range.least), testing::Le(range.most));
}

// The rules for one document. An entry may leave out values or references, and then nothing is
// checked for them.
struct Table {
    const std::string_view& document;
    unsigned keys;
    Range rowsPerKey;
    std::map<std::string, Range> values;
    /// Members that, unless empty or a placeholder's "0", are keys of another document.
    std::map<std::string, const std::string_view*> references;
};

// In the first entry 36 is the number of keys, and {8, 17} lets a key hold 8 to 17 rows. {1, 1}
// demands exactly one row, and a range with equal ends, such as a speed of {400, 400}, pins a
// value.
const Table kTables[] = {
    {PowerfulMonsterSData,
     36,
     {8, 17},
     {{"cooldownTime", {0, 3.5}}, {"speedUp", {0, 0.5}}},
     {{"PowerfulMonsterS", &monsterS}, {"OrdinaryMonsterGroupId", &OrdinaryMonstersData}}},
    {OrdinaryMonstersData, 12, {6, 10}},
    {monsterS,
     420,
     {1, 10},
     {{"playingTime", {0, 60}}, {"interval", {0, 3}}, {"duration", {0, 125}}, {"routePath", {1, 5}}},
     {{"monsterPackage", &monsterPackageJson}, {"enterAnimation", &monsterEnterAnimation}}},
    {monsterPackageJson, 83, {1, 1}, {{"monsterNumber", {1, 5}}}, {{"monster", &monsterJson}}},
    {monsterJson,
     74,
     {1, 1},
     {{"hpValue", {1, 99999}},
      {"damage", {1, 1}},
      {"score", {0, 150}},
      {"width", {50, 190}},
      {"height", {60, 140}}},
     {{"drop", &multiDropsJsons}, {"bulletType", &MonsterBulletPoolJson}}},
    {multiDropsJsons, 42, {1, 1}, {{"PP1", {0, 600}}}},
    {monsterEnterAnimation, 6, {2, 2}, {{"speed", {400, 400}}}},
    {monsterPathOneData,
     1,
     {89, 89},
     {{"pauseX", {2, 11}},
      {"pauseY", {10, 19}},
      {"delayShoot", {0, 11}},
      {"firstTime", {0.5, 4.5}},
      {"secondTime", {1, 15.5}}}},
    {monsterPathTwoData,
     1,
     {69, 69},
     {{"control1X", {-2, 14}}, {"control1Y", {5, 19}}, {"control2X", {-2, 14}}, {"control2Y", {5, 19}}}},
    {monsterPathFifthData, 6, {3, 3}, {{"y", {45, 50}}}},
    {MonsterBulletPoolJson, 37, {1, 7}, {{"t", {10, 40}}}, {{"bulletGroupId", &monsterShootJson}}},
    {monsterShootJson, 77, {1, 7}, {{"t", {0, 12}}}, {{"shootType", &monsterBulletBGJson}}},
    {monsterBulletBGJson,
     162,
     {1, 1},
     {{"bulletNumber", {1, 13}},
      {"radian", {-1, 310}},
      {"angle", {-1, 120}},
      {"concurrentSpacing", {0, 120}},
      {"bulletGroup", {1, 8}},
      {"bullet_interval", {0, 0.2}}},
     {{"bulletCoding", &mBulletData}}},
    {mBulletData, 90, {1, 1}, {{"picID", {1, 22}}, {"damage", {1, 1}}, {"speed", {5, 15}}}},
    {bossBulletGroup,
     58,
     {1, 12},
     {{"t", {0, 40}}, {"duration", {0, 5}}},
     {{"bulletPackage", &bossBulletPackageJson}}},
    {bossBulletPackageJson,
     145,
     {1, 1},
     {{"bulletNumber", {0, 18}},
      {"radian", {-1, 300}},
      {"angle", {0, 210}},
      {"concurrentSpacing", {0, 0}},
      {"bulletGroup", {0, 18}},
      {"bullet_interval", {0, 1.5}}},
     {{"bulletCoding", &bossBulletElement}}},
    {bossBulletElement, 129, {1, 1}, {{"picID", {1, 21}}, {"damage", {1, 1}}, {"speed", {3, 7}}}},
    {bossEnterAnimation, 6, {2, 2}, {{"duration", {0, 1.5}}}},
    {bossRouteConfiguration, 2, {12, 20}, {{"duration", {2, 4}}}},
    {plotDialogueContentData, 18, {2, 7}, {{"dialogueId", {1, 2}}}},
};

void expectWithinBounds(const Table& table) {
    const Json::Value root = parsed(table.document);
    // The table holds no names, so the first 60 characters tell which document failed.
    EXPECT_EQ(root.size(), table.keys) << table.document.substr(0, 60);
    for (const std::string& key : root.getMemberNames()) {
        EXPECT_THAT(root[key].size(), isWithin(table.rowsPerKey)) << key;
        for (const Json::Value& row : root[key]) {
            // A member that a row lacks reads as null, which asDouble() turns into 0. A missing
            // "score" therefore passes its {0, 150}, while a missing "hpValue" fails its {1,
            // 99999}.
            for (const auto& [member, range] : table.values)
                EXPECT_THAT(row[member].asDouble(), isWithin(range)) << member << " of " << key;
        }
    }
}

// Tests that a referenced key exists in the other document. What stands under that key is left to
// the other document's own entry.
void expectReferencesResolve(const Table& table) {
    const Json::Value root = parsed(table.document);
    for (const auto& [member, document] : table.references) {
        // Parsed ahead of the row loops, because those can run over hundreds of keys.
        const Json::Value named = parsed(*document);
        // Iterating over a JSON object yields its values, so rows is the array under one key.
        for (const Json::Value& rows : root) {
            for (const Json::Value& row : rows) {
                // A missing member becomes an empty string here and so counts as no reference.
                const std::string key = row[member].asString();
                EXPECT_TRUE(key.empty() || key == "0" || named.isMember(key)) << member << ' ' << key;
            }
        }
    }
}

// Expectations do not end the test, so one run can report slips in several tables.
TEST(Bounds, EveryTableKeepsItsSizeAndRangesAndNamesOnlyWhatExists) {
    for (const Table& table : kTables) {
        expectWithinBounds(table);
        expectReferencesResolve(table);
    }
}

// Level n stands at index n - 1, both in LEVEL_MODE and in the awards.
TEST(Bounds, EachLevelKeepsItsAwardMapAndBoss) {
    constexpr int kAwards[kLevelCount] = {380,  390,  420,  1800, 640,   660,  700,  3000, 890,
                                          920,  980,  4200, 1150, 1180,  1260, 5400, 1400, 1450,
                                          1540, 6600, 1660, 1710, 1820,  7800, 1920, 1980, 2100,
                                          9000, 2170, 2240, 2380, 10200, 2560, 2640, 2800, 12000};
    constexpr int kFirstLevelOfMap[] = {1, 8, 15, 23, 30};
    for (int level = 1; level <= kLevelCount; ++level) {
        const Json::Value row = parsed(LEVEL_MODE[level - 1]);
        // The map number is the count of first levels reached so far. Level 16 has passed 1, 8 and
        // 15 and so belongs to map003, and from level 30 on it is map005.
        const auto map =
            std::ranges::count_if(kFirstLevelOfMap, [level](int first) { return first <= level; });
        // The integer division rounds up to the boss that closes each run of four levels: 1 to 4
        // give boss 1, 5 gives boss 2 and 36 gives boss 9.
        EXPECT_EQ(std::tuple(row["awards"].asInt(), row["map"].asString(), row["BossID"].asInt()),
                  std::tuple(kAwards[level - 1], formatted("map00%d", map), (level + 3) / 4));
    }
}

TEST(Bounds, EachBossKeepsItsStrengthAndSize) {
    // Hit points, width and height, with boss 1 first.
    constexpr std::tuple<int, float, float> kHpAndBox[kBossCount] = {
        {3000, 220, 170},  {6000, 250, 220},  {8000, 260, 200},  {10500, 220, 200}, {15500, 250, 210},
        {18500, 195, 200}, {22000, 200, 200}, {26000, 260, 200}, {32000, 260, 200}};
    for (int number = 1; number <= kBossCount; ++number) {
        SCOPED_TRACE(formatted("boss %d", number));
        // A fresh object for each boss, so that at(0) and the lists below hold this boss's rows
        // alone.
        LoadData data;
        data.readBossJson(number);
        const BossConfig& boss = data.mBossConfigVector.at(0);
        EXPECT_EQ(std::tie(boss.hpValue, boss.width, boss.height), kHpAndBox[number - 1]);
        EXPECT_EQ(std::tie(boss.damage, boss.score), std::tuple(25, 500));

        const auto& steps = data.mBossBehaviorVector;
        // Asserted rather than expected, since front() and back() are undefined on an empty list.
        ASSERT_THAT(steps.size(), isWithin({5, 11}));
        // The t of a step is its moment on the boss's timeline, not the gap to the next step, so
        // the first and the last frame the whole run.
        EXPECT_EQ(steps.front().t, 5);
        EXPECT_THAT(steps.back().t, isWithin({101, 171}));

        const auto& bands = data.mBossSpecialAttackConfigVector;
        ASSERT_THAT(bands.size(), isWithin({3, 7}));
        // Here just the outer edges are pinned: the first band's peak and the last band's trough.
        // The limits between them can be tuned without touching this test.
        EXPECT_THAT(bands.front().RegionalPeak, isWithin({80, 90}));
        EXPECT_EQ(bands.back().RegionalTrough, 0);
        for (const auto& band : bands) {
            EXPECT_THAT(band.SpecialAttackNum, isWithin({0, 7}));
            EXPECT_THAT(band.duration, isWithin({0, 8}));
        }
    }
}

// Whole rows are compared, so a member added to one of these drops fails as well, even if the
// listed figures stay the same.
TEST(Bounds, MonstersAndBossesKeepTheirDrops) {
    const Json::Value drops = parsed(multiDropsJsons);
    const std::pair<const char*, const char*> kRows[] = {
        {"MPP3", R"([{"PP1": 3, "PP9": 10}])"}, {"MPP4", R"([{"PP1": 8, "PP9": 30}])"},
        {"MPP5", R"([{"PP9": 100}])"},          {"MPP6", R"([{"PP1": 3}])"},
        {"BPP1", R"([{"PP1": 100}])"},          {"BPP11", R"([{"PP1": 50}])"},
        {"BPP9", R"([{"PP1": 600}])"}};
    // Comparing parsed values makes spacing and the order of members irrelevant. A key that is
    // gone reads as null and fails.
    for (const auto& [key, row] : kRows) EXPECT_EQ(drops[key], parsed(row)) << key;
}

}  // namespace
}  // namespace lw::game
