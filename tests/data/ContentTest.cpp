// Walks all content and holds it to the rules that the battle code takes for granted (docs/content.md).
#include "data/Documents.h"
#include "data/JsonRow.h"
#include "data/LoadData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace lw::game {
namespace {

// The same width with a short and a tall height. Flights are tried in both, because their places
// scale with the window.
constexpr Size kWindows[] = {{640, 960}, {640, 1420}};
// In seconds. The whole numbers for times in group entries and boss timelines count in this unit.
constexpr float kTick = 0.1f;

/// Rows of a key that must exist.
template <class Row>
std::vector<Row> required(const std::vector<Row>& rows, const std::string& key) {
    // An expectation does not stop the caller. After a miss the rows are returned all the same,
    // and a caller's at(0) on an empty list throws, which GoogleTest reports as a failure.
    EXPECT_TRUE(findRow(rows, key)) << "nothing is listed under \"" << key << '"';
    return rowsOf(rows, key);
}

// Goes from a group entry to its package and on to the monster, taking the first row each time.
// Both rows are copied, because required() returns a temporary list that a reference would
// outlive.
MonsterElementConfig typeOf(const ContentLists& data, const MonsterGroupConfig& entry) {
    const auto package = required(data.mMonsterPackageConfigVector, entry.monsterPackage).at(0);
    return required(data.mMonsterElementConfigVector, package.monster).at(0);
}

/// At a distance where the player dodges, the hero's box fits between two of the largest bullets.
void expectGaps(const MonsterBulletBGConfig& package) {
    // The gap is measured as an arc, the range times the angle in radians. It has to reach 25 + 51
    // = 76, which at 400 takes about 10.9 degrees: 11 degrees give 76.8 and pass, 10 give 69.8 and
    // fail.
    constexpr float kRange = 400;
    constexpr float kHeroBox = 25;
    constexpr float kLargestTurnedBullet = 51;
    // One or two bullets may have whatever angle they like.
    if (package.bulletNumber < 3) return;
    EXPECT_GE(kRange * toRadians(static_cast<float>(package.angle)), kHeroBox + kLargestTurnedBullet)
        << package.key;
}

/// Where a monster on a path of kind 1, 2 or 4 is, for one window. Its picture is taken to be as large as any
/// may be.
struct Flight {
    // The references are not owned. The data and the entry have to outlive the flight, which
    // expectFliesThrough() ensures by building it inside its loop.
    const ContentLists& data;
    const MonsterGroupConfig& entry;
    Size window;
    Size picture;

    // The grid is 12 by 18 whatever the window's size. In 640 x 960, cell (3, 9) lies at (160,
    // 480).
    Point cell(int x, int y) const {
        return {static_cast<float>(x) * window.width / 12, static_cast<float>(y) * window.height / 18};
    }

    // Two numbers are not cells: -1 lies one picture before the window's edge and 100 one picture
    // beyond the opposite edge. Each axis decides for itself, so (3, 100) with a picture 100 high
    // in 640 x 960 is (160, 1060), straight above column 3.
    Point end(int x, int y) const {
        const Point plain = cell(x, y);
        return {x == -1    ? -picture.width
                : x == 100 ? window.width + picture.width
                           : plain.x,
                y == -1    ? -picture.height
                : y == 100 ? window.height + picture.height
                           : plain.y};
    }

    /// Where it is `seconds` into its first move, and where it ends up.
    std::pair<Point, Point> places(float seconds) const {
        if (entry.routePath == 1) {
            // Routes count from 1 and rows from 0. A route outside the table makes at() throw.
            const auto& path = data.mMonsterOnePathConfigVector.at(entry.route - 1);
            EXPECT_TRUE(path.pauseX != 0 && path.pauseY != 0) << "0 means the previous monster's value";
            // The share of the move is capped at 1, because the monster rests at its pause place
            // afterwards. With a firstTime of 0.5 and 0.9 seconds gone, the plain ratio of 1.8
            // would carry it past that place.
            return {mix(end(path.startX, path.startY), cell(path.pauseX, path.pauseY),
                        std::min(seconds / path.firstTime, 1.0f)),
                    end(path.endX, path.endY)};
        }
        if (entry.routePath == 2) {
            const auto& path = data.mMonsterTwoPathConfigVector.at(entry.route - 1);
            // The product is 0 as soon as one of the four factors is.
            EXPECT_NE(path.control1X * path.control1Y * path.control2X * path.control2Y, 0)
                << "0 means the previous monster's value";
            EXPECT_TRUE(entry.duration > 0 && entry.duration % 10 == 0) << "curves take whole seconds";
            // The duration counts in ticks: 30 of them last 3 s, so 0.9 s in gives a t of 0.3. A
            // duration that passes the check above lasts at least 1 s, which keeps t below 1 for
            // the times asked here.
            const float t = seconds / (static_cast<float>(entry.duration) * kTick);
            const Point a = end(path.startX, path.startY), b = cell(path.control1X, path.control1Y);
            const Point c = cell(path.control2X, path.control2Y), d = end(path.endX, path.endY);
            // De Casteljau's construction of a cubic Bezier curve. Three rounds of mixing lead
            // from the start, the two controls and the end to a single point.
            return {mix(mix(mix(a, b, t), mix(b, c, t), t), mix(mix(b, c, t), mix(c, d, t), t), t), d};
        }
        // What is left must be kind 4, since patrols are sent to expectPatrolsWithinReach()
        // instead.
        EXPECT_EQ(entry.routePath, 4);
        const Point start = data.mMonsterFourthPathVector.at(entry.route - 1);
        const Point place = cell(static_cast<int>(start.x), static_cast<int>(start.y));
        // The starting place counts as the early one whatever the time is. The end lies straight
        // below it, one picture under the window.
        return {place, {place.x, -picture.height}};
    }

    // An overlap of the picture with the window is enough.
    bool shows(Point place) const { return Rect::of(window).intersects(Rect::around(place, picture)); }
};

void expectFliesThrough(const ContentLists& data, const MonsterGroupConfig& entry) {
    constexpr float kPictureMargin = 50;
    const MonsterElementConfig type = typeOf(data, entry);
    EXPECT_EQ(type.bulletType, "") << "only patrolling monsters fire";
    // It may be removed 1 s after its start; a rocket after 2 s, of which the warning takes 1.5.
    const float grace = type.isWarning ? 0.5f : 1.0f;
    for (const Size window : kWindows) {
        const Flight flight{data, entry, window, {type.width + kPictureMargin, type.height + kPictureMargin}};
        // Looks one tick before the earliest removal, at 0.9 s for an ordinary monster and at 0.4
        // s for one with a warning.
        const auto [early, last] = flight.places(grace - kTick);
        EXPECT_TRUE(flight.shows(early)) << "removed before it is seen";
        EXPECT_FALSE(flight.shows(last)) << "never leaves";
    }
}

void expectPatrolsWithinReach(const ContentLists& data, const MonsterGroupConfig& entry) {
    // These cells are finer than those of Flight, whose rows end at 18.
    const Rect reach{2, 30, 36, 22};  // Cells above the hero's half of the field, clear of the edges.
    EXPECT_FALSE(typeOf(data, entry).isWarning) << "a rocket cannot be shot down";
    // The second of the entrance's two rows is where the monster arrives.
    const auto arrival = required(data.mMonsterEnterAniamtionConfigVector, entry.enterAnimation).at(1);
    EXPECT_TRUE(reach.contains({arrival.x, arrival.y}));
    EXPECT_GE(arrival.speed, 200) << "removed before it is seen";
    // The route picks the key of a patrol loop, again counted from 1.
    const std::string loop(LEADERMONSTER_PATH.at(entry.route - 1));
    for (const auto& waypoint : required(data.mMonsterPathFifthConfigVector, loop))
        EXPECT_TRUE(reach.contains({waypoint.x, waypoint.y})) << loop;
}

void expectEntersWithin(const ContentLists& data, const std::string& group, float cooldown) {
    for (const auto& entry : required(data.mMonsterGroupConfigVector, group)) {
        // The extra tick keeps an entry clear of the moment at which the wave is replaced. With a
        // cooldown of 3.5 s an entry at tick 33 passes, and one at 34 reaches exactly 3.5 and
        // fails.
        EXPECT_LT(static_cast<float>(entry.playingTime + 1) * kTick, cooldown)
            << group << " is replaced too early";
    }
}

void expectSoundWaves(const ContentLists& data) {
    EXPECT_GE(data.mLeaderMonsterConfigVector.size(), 8u);
    for (const auto& wave : data.mLeaderMonsterConfigVector) {
        SCOPED_TRACE(wave.PowerfulMonsterS);
        const auto entries = required(data.mMonsterGroupConfigVector, wave.PowerfulMonsterS);
        // At least one entry has to start at tick 0, or the wave would open with nothing.
        EXPECT_GT(std::ranges::count(entries, 0, &MonsterGroupConfig::playingTime), 0);
        // The rules below concern waves that draw ordinary groups on top of their own.
        if (!wave.isSummonMOBS) continue;
        EXPECT_GT(wave.cooldownTime, 0) << "it would draw every step";
        expectEntersWithin(data, wave.PowerfulMonsterS, wave.cooldownTime);
        for (const auto& member : required(data.mOrdinaryMonsterConfigVector, wave.OrdinaryMonsterGroupId)) {
            expectEntersWithin(data, member.groupKey, wave.cooldownTime);
            // Plain rowsOf() will do, because expectEntersWithin() has just reported the key if it
            // is missing. Patrolling monsters stay until they are shot, so drawing them again at
            // each cooldown would add to those still there.
            const auto drawn = rowsOf(data.mMonsterGroupConfigVector, member.groupKey);
            EXPECT_EQ(std::ranges::count(drawn, kPatrolPathKind, &MonsterGroupConfig::routePath), 0)
                << member.groupKey << " would pile up";
        }
    }
    // Covers the loaded groups of both sorts, those that lead a wave and those that are drawn.
    for (const auto& entry : data.mMonsterGroupConfigVector) {
        SCOPED_TRACE(entry.key);
        // The interval lies between monsters of one package, so a single monster may have 0.
        if (required(data.mMonsterPackageConfigVector, entry.monsterPackage).at(0).monsterNumber > 1) {
            EXPECT_GT(entry.interval, 0);
        }
        (entry.routePath == kPatrolPathKind ? expectPatrolsWithinReach : expectFliesThrough)(data, entry);
    }
}

void expectSoundMonsters(const ContentLists& data, int level) {
    // Levels up to 9 have one sheet, 10 to 21 have two and later ones three. A monster's picture
    // has to be on a sheet that its level has.
    const int sheetsLoaded = level <= 9 ? 1 : level <= 21 ? 2 : 3;
    for (const auto& type : data.mMonsterElementConfigVector) {
        EXPECT_TRUE(type.picPath >= 1 && type.picPath <= sheetsLoaded) << type.key;
        // Drop and bulletType may be empty, which means none, so they are looked up only when they
        // name something.
        if (!type.drop.empty()) required(data.mPropsConfigVector, type.drop);
        if (!type.bulletType.empty()) required(data.mMonsterBulletPoolConfigVector, type.bulletType);
        if (type.isExplosionBullets) required(data.mMonsterBulletBGConfigVector, type.ExplosionBulletsId);
    }
    // From here the chain is followed link by link, from pool step to shot, from shot to package
    // and from package to bullet, so that a failure names the key that breaks it.
    for (const auto& step : data.mMonsterBulletPoolConfigVector)
        required(data.mMonsterShootConfigVector, step.bulletGroupId);
    for (const auto& shot : data.mMonsterShootConfigVector)
        required(data.mMonsterBulletBGConfigVector, shot.shootType);
    for (const auto& package : data.mMonsterBulletBGConfigVector) {
        required(data.mMonsterBulletElementConfigVector, package.bulletCoding);
        expectGaps(package);
    }
}

/// Every package of a step fires before the next step cuts it off.
void expectSoundTimeline(const ContentLists& data, const std::string& behavior) {
    const auto steps = required(data.mBossBehaviorVector, behavior);
    // Carried over from step to step. When the last step works out its ticks, this still holds the
    // duration of the last row of the step before, because the inner loop overwrites it
    // afterwards. With 1.25 s and a first step at tick 5 the last step gets 12 + 5 = 17 ticks.
    double lastDuration = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The timeline starts over as long after its last step as the package before that step lasts.
        const int ticks = i + 1 < steps.size() ? steps[i + 1].t - steps[i].t
                                               : static_cast<int>(lastDuration / kTick) + steps[0].t;
        // Starting at -1 lets a row stand at tick 0. After that the times must rise strictly, so
        // two rows at the same tick fail. A step of 40 ticks has room for rows from 0 to 39.
        int previous = -1;
        for (const auto& row : required(data.mBossBulletGroupConfigVector, steps[i].attackBullet)) {
            EXPECT_TRUE(row.t > previous && row.t < ticks) << row.key << " never fires " << row.bulletPackage;
            previous = row.t;
            lastDuration = row.duration;
            const auto package = required(data.mBossBulletBGConfigVector, row.bulletPackage).at(0);
            required(data.mBossBulletElementConfigVector, package.bulletCoding);
            expectGaps(package);
        }
    }
}

// Takes its own copy of the data, because the loop at the end clears and refills one of the lists.
void expectSoundBoss(LoadData data) {
    // The readers called below work on the same object, so the boss is copied out of its list
    // first.
    const BossConfig boss = data.mBossConfigVector.at(0);
    expectSoundTimeline(data, boss.phaseBehaviorId);
    required(data.mBossRouteConfigVector, boss.bossRoute);
    required(data.mBossRouteConfigVector, boss.enterAnimation);
    required(data.mPropsConfigVector, boss.drop);
    required(data.mTalkContentDataVector, boss.BeforeBoss_plotDialogueID);
    required(data.mTalkContentDataVector, boss.AfterBoss_plotDialogueID);

    for (const auto& band : data.mBossSpecialAttackConfigVector) {
        SCOPED_TRACE(formatted("special attack %d", band.SpecialAttackId));
        EXPECT_LT(band.RegionalTrough, band.RegionalPeak);
        if (band.SpecialAttackId == 1 || band.SpecialAttackId == 3) {
            // These two run as many times as their count says, and should come back at least once. At 0
            // they would never end.
            EXPECT_GE(band.SpecialAttackNum, 2);
        } else {
            // The others are held to a duration instead, and their count is not looked at.
            EXPECT_GT(band.duration, 0);
        }
        // The first two bosses have wind-ups of their own.
        data.mBossPrepareActionConfigVector.clear();
        // The list was emptied first so that the next check sees the wind-up of this attack alone,
        // not what an earlier band left there.
        data.readBossPrepareAnimationJson(boss.picId, band.SpecialAttackId);
        EXPECT_EQ(data.mBossPrepareActionConfigVector.empty(), boss.picId <= 2);
    }
}

// A load parses only the keys that it needs, so it would not notice a slip elsewhere in these.
TEST(Content, IsWellFormed) {
    std::vector documents{PowerfulMonsterSData,  OrdinaryMonstersData,  monsterS,
                          monsterPackageJson,    monsterJson,           multiDropsJsons,
                          monsterPathOneData,    monsterPathTwoData,    monsterPathThreeData,
                          monsterPathFourthData, monsterPathFifthData,  monsterfifthPathListData,
                          monsterEnterAnimation, MonsterBulletPoolJson, monsterShootJson,
                          monsterBulletBGJson,   mBulletData,           bossRouteConfiguration,
                          bossEnterAnimation,    SummonMonsterData,     bossBulletGroup,
                          bossBulletPackageJson, bossBulletElement,     plotDialogueContentData,
                          heroDataJson,          heroBulletRectJson,    heroBulletSpliceJson,
                          mapPackageJson};
    // BOSS_BEHAVIOR is itself a list of documents, so it is added apart from the single ones.
    documents.insert(documents.end(), BOSS_BEHAVIOR.begin(), BOSS_BEHAVIOR.end());
    for (const std::string_view document : documents)
        EXPECT_TRUE(JsonRow::parse(document).isObject()) << document.substr(0, 60);
}

TEST(Content, KeepsToTheRulesOfTheBattle) {
    // The set drops repeats and sorts, so that the comparison at the end can name each attack once
    // in rising order.
    std::set<int> specialAttacks;
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(formatted("level %d", level));
        LoadData data;
        // One window is enough for loading, since expectFliesThrough() tries both sizes itself.
        data.loadLevelData(level, kWindows[0]);
        expectSoundWaves(data);
        expectSoundMonsters(data, level);
        // Asserted, because expectSoundBoss() would otherwise look for boss rows that the level
        // may not have.
        ASSERT_EQ(data.mLevelConfigVector.at(0).isThereIsAboss, level % 4 == 0);
        if (level % 4 == 0) expectSoundBoss(data);
        for (const auto& band : data.mBossSpecialAttackConfigVector)
            specialAttacks.insert(band.SpecialAttackId);
    }
    // Attack 10 does nothing and would hold its boss for the rest of the fight.
    EXPECT_THAT(specialAttacks, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15));
}

TEST(Content, TheFirstLevelCarriesTheTutorial) {
    LoadData data;
    data.loadLevelData(1, kWindows[0]);
    const auto& waves = data.mLeaderMonsterConfigVector;
    // The first entry listed for a wave, returned as a copy because the list it comes from is
    // temporary.
    const auto opener = [&](const LeaderMonsterConfig& wave) {
        return rowsOf(data.mMonsterGroupConfigVector, wave.PowerfulMonsterS).at(0);
    };
    // Follows the entry to its monster and on to that monster's drop. The drop has to exist, so in
    // this level a monster that gives no power-up still needs a row, with a PP9 of 0.
    const auto powerUpChance = [&](const MonsterGroupConfig& entry) {
        return required(data.mPropsConfigVector, typeOf(data, entry).drop).at(0).PP9;
    };

    // Both wait to be shot: the first to be pointed at, the second to be sure of its power-up.
    EXPECT_EQ(opener(waves.at(0)).routePath, kPatrolPathKind);
    EXPECT_EQ(opener(waves.at(1)).routePath, kPatrolPathKind);
    EXPECT_EQ(powerUpChance(opener(waves[1])), 100);
    // A power-up from anybody else could use up the one lesson about them.
    for (const auto& entry : data.mMonsterGroupConfigVector) {
        // Compares group keys, which exempts the whole second wave and not just its opener.
        if (entry.key != waves[1].PowerfulMonsterS) {
            EXPECT_EQ(powerUpChance(entry), 0) << entry.key;
        }
    }
}

}  // namespace
}  // namespace lw::game
