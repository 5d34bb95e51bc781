// The reader: what a load brings in, in which order, and what it does with bad numbers and documents.
#include "data/LoadData.h"

#include "data/Documents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lw::game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Size kWindow{640, 960};

// Builds a new object for each call, so that nothing carries over from another load.
LoadData loaded(int level) {
    LoadData data;
    data.loadLevelData(level, kWindow);
    return data;
}

template <class Row, class Value>
std::vector<Value> column(const std::vector<Row>& rows, Value Row::*field) {
    // Yields one value per row and keeps repeats. Matching a column of keys against a list without
    // repeats therefore also shows that no key was stored twice.
    std::vector<Value> values;
    values.reserve(rows.size());
    for (const Row& row : rows) values.push_back(row.*field);
    return values;
}

/// The keys of a list in order, once for each run of rows.
template <class Row>
std::vector<std::string> keyRuns(const std::vector<Row>& rows) {
    std::vector<std::string> keys;
    for (const Row& row : rows) {
        // Only neighbours are merged. Rows keyed A, A, B, A give A, B, A, so a key that was loaded
        // a second time further down shows up twice.
        if (keys.empty() || keys.back() != row.key) keys.push_back(row.key);
    }
    return keys;
}

void appendOnce(std::vector<std::string>& keys, const std::string& key) {
    // Keeps the order in which the keys were first met, which the tests compare too.
    if (std::ranges::count(keys, key) == 0) keys.push_back(key);
}

TEST(LoadData, ReadsTheFirstLevel) {
    const LoadData data = loaded(1);
    // FieldsAre goes by the order in which the struct declares its members. Moving or adding a
    // member there means changing these rows as well.
    EXPECT_THAT(data.mLevelConfigVector,
                ElementsAre(FieldsAre("A", 1, "map001", 480, 1, "PMS1", false, 380, false, false, false)));
    // Asserted, because the next line indexes the list.
    ASSERT_THAT(data.mLeaderMonsterConfigVector, SizeIs(8));
    EXPECT_THAT(data.mLeaderMonsterConfigVector[0], FieldsAre("MosterS10001", 3.5f, true, 0, "OMS1"));
    EXPECT_THAT(data.mOrdinaryMonsterConfigVector, SizeIs(6));
    // The six rows name different groups, so just the common part of their keys is compared.
    EXPECT_THAT(data.mOrdinaryMonsterConfigVector, Each(FieldsAre("OMS1", HasSubstr("MosterS2000"), true)));
    EXPECT_THAT(rowsOf(data.mMonsterGroupConfigVector, "MosterS10001"),
                ElementsAre(FieldsAre("MosterS10001", "mp4001", 2, 5, 0, 0, "MEA2", 0, 0)));
    EXPECT_THAT(data.mBossConfigVector, IsEmpty());
    EXPECT_THAT(data.mTalkContentDataVector, IsEmpty());

    // The pointer leads into the list inside data and is null when the key is missing, hence the
    // assertion before its use.
    const MonsterElementConfig* mask = findRow(data.mMonsterElementConfigVector, "m4001");
    ASSERT_TRUE(mask);
    EXPECT_EQ(std::tie(mask->monsterId, mask->hpValue, mask->drop, mask->bulletType, mask->width,
                       mask->height, mask->picPath),
              std::tuple(10, 128, "MPP6", "MBP1021", 75, 70, 1));
}

TEST(LoadData, StoresEachKeyOnceWhereItIsFirstReached) {
    LoadData data;  // One object for all levels: each load must replace the one before.
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(level);
        data.loadLevelData(level, kWindow);
        EXPECT_THAT(data.mLevelConfigVector, ElementsAre(Field(&LevelConfig::levelID, level)));

        // The lists that the load ought to have made, rebuilt by walking from the waves down to
        // what they name. Both the keys and their order have to agree.
        std::vector<std::string> groups, packages, entrances, loops, types, pools, drops;
        for (const auto& wave : data.mLeaderMonsterConfigVector) {
            // The ordinary groups of a wave are expected ahead of the wave's own group. Swapping
            // the two steps would change the order and fail.
            for (const auto& member : rowsOf(data.mOrdinaryMonsterConfigVector, wave.OrdinaryMonsterGroupId))
                appendOnce(groups, member.groupKey);
            appendOnce(groups, wave.PowerfulMonsterS);
        }
        for (const auto& entry : data.mMonsterGroupConfigVector) {
            appendOnce(packages, entry.monsterPackage);
            // An empty name means that the entry has no entrance, so no key is expected for it.
            if (!entry.enterAnimation.empty()) appendOnce(entrances, entry.enterAnimation);
            // Patrol entries name their loop by a route counted from 1, which has to be turned
            // into the loop's key.
            if (entry.routePath == kPatrolPathKind)
                appendOnce(loops, std::string(LEADERMONSTER_PATH.at(entry.route - 1)));
        }
        for (const auto& package : data.mMonsterPackageConfigVector) appendOnce(types, package.monster);
        for (const auto& type : data.mMonsterElementConfigVector) {
            if (!type.bulletType.empty()) appendOnce(pools, type.bulletType);
        }
        // The boss's drop is expected ahead of those of the monsters.
        for (const auto& phase : data.mBossConfigVector) appendOnce(drops, phase.drop);
        for (const auto& type : data.mMonsterElementConfigVector) {
            if (!type.drop.empty()) appendOnce(drops, type.drop);
        }
        // Lists whose keys can have several rows are compared by runs, and those with one row per
        // key by column, where a doubled row fails.
        EXPECT_EQ(keyRuns(data.mMonsterGroupConfigVector), groups);
        EXPECT_EQ(column(data.mMonsterPackageConfigVector, &MonsterPackageConfig::key), packages);
        EXPECT_EQ(keyRuns(data.mMonsterEnterAniamtionConfigVector), entrances);
        EXPECT_EQ(keyRuns(data.mMonsterPathFifthConfigVector), loops);
        EXPECT_EQ(column(data.mMonsterElementConfigVector, &MonsterElementConfig::key), types);
        EXPECT_EQ(keyRuns(data.mMonsterBulletPoolConfigVector), pools);
        EXPECT_EQ(column(data.mPropsConfigVector, &PropsConfig::key), drops);

        // Bullet patterns as the monsters reach them; the bombs' ring too, where a monster brings it.
        std::vector<std::string> patterns;
        // For each monster the pattern of its burst comes first, then those of its shots in the
        // order of its pool. A pattern shared by several monsters stays where the first one put
        // it.
        for (const auto& type : data.mMonsterElementConfigVector) {
            if (type.isExplosionBullets) appendOnce(patterns, type.ExplosionBulletsId);
            for (const auto& step : rowsOf(data.mMonsterBulletPoolConfigVector, type.bulletType)) {
                for (const auto& shot : rowsOf(data.mMonsterShootConfigVector, step.bulletGroupId))
                    appendOnce(patterns, shot.shootType);
            }
        }
        EXPECT_EQ(column(data.mMonsterBulletBGConfigVector, &MonsterBulletBGConfig::key), patterns);
    }
}

TEST(LoadData, FollowsReferencesOnlyWhenChained) {
    LoadData data;
    // The flag says whether the rows that an entry names are read along with it. With false the
    // group arrives without its packages and entrances.
    data.readMonsterGroupJson(false, "MosterS10001");
    EXPECT_THAT(data.mMonsterPackageConfigVector, IsEmpty());
    EXPECT_THAT(data.mMonsterEnterAniamtionConfigVector, IsEmpty());
    data.readMonsterJson(false, "m4001");
    EXPECT_THAT(data.mMonsterBulletPoolConfigVector, IsEmpty());

    // Patrol loops and death bursts come in either way.
    EXPECT_THAT(keyRuns(data.mMonsterPathFifthConfigVector), ElementsAre("path2"));
    // The lists compared next hold one row each, so m4001 has left no burst in them and what they
    // hold comes from m999.
    data.readMonsterJson(false, "m999");
    EXPECT_THAT(data.mMonsterBulletBGConfigVector,
                ElementsAre(FieldsAre("BB999", "mb999", "c", 12, 0, 270, 30, 0, 1, 0)));
    EXPECT_THAT(data.mMonsterBulletElementConfigVector,
                ElementsAre(FieldsAre("mb999", 21, 1, 14, 0, true, false, false, false, 1)));
}

TEST(LoadData, AddsUpTheTicksOfEachPoolAndCutsFractions) {
    LoadData data;
    // Ticks are stored as running totals within a pool. The first two, 20 and 45, belong to MBP3,
    // the second being 25 ticks after the first. MBP1 starts over from zero with 35 and 70.
    data.readMonsterBulletPoolJson(false, "MBP3");
    data.readMonsterBulletPoolJson(false, "MBP1");
    EXPECT_THAT(column(data.mMonsterBulletPoolConfigVector, &MonsterBulletPoolConfig::t),
                ElementsAre(20, 45, 35, 70));
    // The heading is stored as a whole number, with the fraction cut off rather than rounded.
    data.readMonsterBulletBGJson(false, "BB23");
    EXPECT_THAT(data.mMonsterBulletBGConfigVector, ElementsAre(Field(&MonsterBulletBGConfig::radian, 292)));
}

TEST(LoadData, ReadsEachBossBulletGroupOnceAndCutsFractionsOfHeadings) {
    LoadData data;
    data.judgeBossBulletGroupIfThereIsA("BS8");
    // A copy, not a reference: the second call works on the list itself, and a reference would
    // compare its size with itself.
    const auto rows = data.mBossBulletGroupConfigVector;
    data.judgeBossBulletGroupIfThereIsA("BS8");
    EXPECT_EQ(data.mBossBulletGroupConfigVector.size(), rows.size());
    // The wildcard leaves the package open, as the tick and the duration are what matters here.
    EXPECT_THAT(rows.at(1), FieldsAre("BS8", 10, testing::_, 1.2));

    data.readBossBulletBGJson(true, "BBB35");
    EXPECT_EQ(findRow(data.mBossBulletBGConfigVector, "BBB35")->radian, 262);
    data.readBossBulletBGJson(true, "BBB135");
    EXPECT_EQ(findRow(data.mBossBulletBGConfigVector, "BBB135")->SpecialBullets, 1);
}

TEST(LoadData, LoadsTheBombPackageOnce) {
    LoadData data;
    data.judgeIfThereIsAExplosionBullets();
    // The second call has to notice that the package is there. Otherwise BB55 would stand twice in
    // the column below.
    data.judgeIfThereIsAExplosionBullets();
    EXPECT_THAT(column(data.mMonsterBulletBGConfigVector, &MonsterBulletBGConfig::key), ElementsAre("BB55"));
    EXPECT_THAT(keyRuns(data.mMonsterBulletElementConfigVector), ElementsAre("mb31"));
}

TEST(LoadData, ReadsPathsSpotsAndSlotsForEveryLevel) {
    const LoadData data = loaded(2);
    // The sizes are asserted before elements are taken, since indexing past the end would be
    // undefined.
    ASSERT_THAT(data.mMonsterOnePathConfigVector, SizeIs(89));
    EXPECT_THAT(data.mMonsterOnePathConfigVector[0], FieldsAre(3, 100, 3, 10, -1, 6, 0, 4, 3));
    ASSERT_THAT(data.mMonsterTwoPathConfigVector, SizeIs(69));
    EXPECT_THAT(data.mMonsterTwoPathConfigVector[0], FieldsAre(-1, 19, 12, 18, 12, 9, -1, 8));
    EXPECT_THAT(data.mMonsterPathThreeConfigVector, SizeIs(2));
    ASSERT_THAT(data.mMonsterFourthPathVector, SizeIs(48));
    EXPECT_EQ(data.mMonsterFourthPathVector[0], (Point{1, 17}));

    // Gathered into one list, so that a failure shows all eight sizes at once.
    const std::vector counts{
        data.mBossLocationVector.size(),          data.mBossLaserLocationVector.size(),
        data.mBossShockWaveLocationVector.size(), data.mLightningRainLocationVector.size(),
        data.mExplosivesLocationVector.size(),    data.mGrandCrossLocationVector.size(),
        data.mSmallCrossLocationVector.size(),    data.mDoubleCrossLocationVector.size()};
    ASSERT_THAT(counts, ElementsAre(7, 8, 8, 8, 29, 13, 21, 4));
    EXPECT_THAT(data.mBossLaserLocationVector[1], FieldsAre(Point{38, 52}, true));
    EXPECT_THAT(data.mDoubleCrossLocationVector[2], FieldsAre(Point{5, 10}, false));

    // The first field is the number of the list and the second the slot within it, counted from 0
    // like the index: at(9) holds slot 9, and the last of the fourth list holds slot 69.
    EXPECT_THAT(data.mKestrinBulletLocationVector1.at(9), FieldsAre(1, 9, Point{32, 944}, true));
    EXPECT_THAT(data.mKestrinBulletLocationVector2.at(0), FieldsAre(2, 0, Point{368, 512}, true));
    EXPECT_THAT(data.mKestrinBulletLocationVector3.at(10), FieldsAre(3, 10, Point{80, 32}, true));
    EXPECT_THAT(data.mKestrinBulletLocationVector4.back(), FieldsAre(4, 69, Point{656, 464}, true));
}

TEST(LoadData, ReadsABossWithAllThatItNeeds) {
    // Every fourth level ends with a boss, so level 8 brings the second one.
    LoadData data = loaded(8);
    ASSERT_THAT(data.mBossConfigVector, SizeIs(1));
    const BossConfig& toad = data.mBossConfigVector[0];
    EXPECT_EQ(std::tie(toad.picId, toad.hpValue, toad.width, toad.height, toad.phaseId, toad.startingPoint),
              std::tuple(2, 6000, 250, 220, 1, Point{20, 48}));
    // The route and the entrance share one list, with the route first.
    EXPECT_THAT(keyRuns(data.mBossRouteConfigVector), ElementsAre("R1", "BEA2"));
    EXPECT_THAT(keyRuns(data.mTalkContentDataVector), ElementsAre("PD3", "PD4"));
    EXPECT_THAT(column(data.mBossSpecialAttackConfigVector, &BossSpecialAttackConfig::isAvailable),
                Each(true));
    EXPECT_THAT(data.mBossSummonMonsterConfigVector, IsEmpty());

    data.readBossPrepareAnimationJson(1, 1);
    data.readBossPrepareAnimationJson(3, 15);
    EXPECT_THAT(column(data.mBossPrepareActionConfigVector, &BossPrepareActionConfig::frameNumber),
                ElementsAre(2, 5, 5, 3));
    // The level itself summons nothing, so both rows come from this call. SM1 names OMS3 and OMS4,
    // and the check after it looks for the rows of OMS4 among the ordinary groups.
    data.readBossSummonMonsterJson("SM1");
    EXPECT_THAT(data.mBossSummonMonsterConfigVector,
                ElementsAre(FieldsAre("SM1", 90, 80, "OMS3", 3), FieldsAre("SM1", 40, 20, "OMS4", 4)));
    EXPECT_TRUE(findRow(data.mOrdinaryMonsterConfigVector, "OMS4"));
}

TEST(LoadData, BossModeScalesTheBossAndHasNeitherWavesNorDialogues) {
    for (int boss = 1; boss <= kBossCount; ++boss) {
        // Level 4 * boss is where the story places this boss, and it supplies the hit points that
        // the percentages refer to.
        const int storyHp = loaded(4 * boss).mBossConfigVector.at(0).hpValue;
        // Difficulties 0 and 1 both leave the boss as it is. Boss 2 with 6000 hit points gets 9000
        // at difficulty 2 and 12000 at 3.
        for (const auto& [difficulty, percent] : {std::pair{0, 100}, {1, 100}, {2, 150}, {3, 200}}) {
            SCOPED_TRACE(formatted("boss %d, difficulty %d", boss, difficulty));
            // Starts from a loaded story level on purpose. Waves or dialogues that boss mode
            // failed to remove would show in the checks for empty lists.
            LoadData data = loaded(36);
            data.loadBossModeData(boss, difficulty, kWindow);
            ASSERT_THAT(data.mBossConfigVector, SizeIs(1));
            const BossConfig& config = data.mBossConfigVector[0];
            EXPECT_EQ(config.picId, boss);
            EXPECT_EQ(config.hpValue, storyHp * percent / 100);
            // Difficulty 0 shares the drop of 1. Boss 1 therefore has BPP11 at both and BPP12 at
            // difficulty 2.
            EXPECT_EQ(config.drop, formatted("BPP%d%d", boss, std::max(difficulty, 1)));
            EXPECT_TRUE(findRow(data.mPropsConfigVector, config.drop));
            EXPECT_TRUE(data.mLevelConfigVector.at(0).isThereIsAboss);
            EXPECT_THAT(data.mLeaderMonsterConfigVector, IsEmpty());
            EXPECT_THAT(data.mTalkContentDataVector, IsEmpty());
            // No monster brings the ring of the scorpion's bombs along here.
            EXPECT_EQ(findRow(data.mMonsterBulletBGConfigVector, "BB999") != nullptr, boss == 5);
        }
    }
}

TEST(LoadData, NumbersOutsideTheirArraysLoadNothing) {
    // A level number is moved to the nearest level that exists, 0 to 1 and 37 to 36. The numbers
    // tried further down are refused instead and leave their lists empty.
    EXPECT_EQ(loaded(0).mLevelConfigVector.at(0).levelID, 1);
    EXPECT_EQ(loaded(37).mLevelConfigVector.at(0).levelID, 36);

    LoadData data;
    // Capturing has to begin before the first bad number, as the messages of all the calls are
    // compared together at the end.
    testing::internal::CaptureStderr();
    data.readBossJson(0);
    // This number leads to boss 10, one past the last, as the message expected below shows.
    data.readBossLevelDataJson(R"({"BossID": 38})");
    data.readBossLevelDataJson("{}");
    // No boss has been loaded at this point, so there is no set to read and the call has to do
    // nothing.
    data.readBossSpecialAttackJson();
    EXPECT_THAT(data.mBossConfigVector, IsEmpty());

    // A boss made by hand, since the next two readers take their numbers from the boss in the
    // list. The group lies above its range and the set below; members not named here keep their
    // defaults.
    data.mBossConfigVector.push_back({.behaviorGroup = 11, .SpecialAttackPath = -1});
    data.readBossBehaviorJson(true, "behavior2");
    data.readBossSpecialAttackJson();
    EXPECT_THAT(data.mBossBehaviorVector, IsEmpty());
    EXPECT_THAT(data.mBossSpecialAttackConfigVector, IsEmpty());
    // Each message has to name the number that was refused. The wording around it is left free.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(HasSubstr("boss 10"), HasSubstr("group 11"), HasSubstr("set -1")));
}

TEST(LoadData, ToleratesBrokenDocuments) {
    LoadData data;
    // Three ways of finding nothing: a document that breaks off, a well-formed one that is a list
    // instead of an object, and a key that does not exist. None of them may add a row.
    data.readLevelDataJson(R"({"levelID": 3, )");
    data.readLevelDataJson("[1]");
    data.readMonsterJson(true, "nobody");
    EXPECT_THAT(data.mLevelConfigVector, IsEmpty());
    EXPECT_THAT(data.mMonsterElementConfigVector, IsEmpty());

    // This document is well formed but its values do not fit: text for a number, a list for text,
    // a number too large for an int and an object for a bool. Unlike a broken document it does add
    // a row, with defaults in place of the values.
    data.readLevelDataJson(R"({"levelID": "three", "map": [], "awards": 1e99, "isThereIsAboss": {"a": 1}})");
    EXPECT_THAT(data.mLevelConfigVector,
                ElementsAre(FieldsAre("", 0, "", 0, 0, "", false, 0, false, false, false)));
}

TEST(HeroConfig, IsReadByName) {
    EXPECT_THAT(readHeroConfigJson(heroDataJson, "Verdax"), ElementsAre(FieldsAre(2, 3, 1, 1, 1, 1)));
    // An unknown name gives an empty list rather than a row of defaults.
    EXPECT_THAT(readHeroConfigJson(heroDataJson, "Nobody"), IsEmpty());

    // Brackets and quotes inside texts, and the same name further down, must not mislead the search for a
    // key.
    constexpr std::string_view kTricky =
        R"({"a": [{"b": [{"hp": 1}], "c": "]\"}"}], "n": "b", "b" : [{"hp": 2}]})";
    // The name b occurs as a nested key, as the text of "n" and as a key of the outer object with
    // a space before its colon. An hp of 2 shows that the last of these was found, not the nested
    // one with 1.
    EXPECT_THAT(readHeroConfigJson(kTricky, "b"), ElementsAre(Field(&HeroConfig::hp, 2)));
    // Without its closing brace the document counts as cut off, so nothing is read although the
    // row itself is complete.
    EXPECT_THAT(readHeroConfigJson(kTricky.substr(0, kTricky.size() - 1), "b"), IsEmpty());
    // The text ends right after a backslash, so the search has to stop there and not skip an
    // escaped character that does not exist.
    EXPECT_THAT(readHeroConfigJson(R"({"b\)", "b"), IsEmpty());
}

}  // namespace
}  // namespace lw::game
