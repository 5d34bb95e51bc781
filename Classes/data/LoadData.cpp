// The whole load of a battle, and the readers of levels, waves and monsters.
#include "data/LoadData.h"

#include "data/Documents.h"
#include "data/JsonRow.h"

#include <algorithm>

namespace lw::game {

// Resets the ContentLists part alone; whatever else the object holds keeps its value.
void LoadData::cleanVectorData() {
    static_cast<ContentLists&>(*this) = {};
}

void LoadData::loadLevelData(int level, Size window) {
    // Clearing has to come first. The readers append, and the judge methods skip a key whose rows
    // are already in a list, so rows of the previous level would mix with the new ones.
    cleanVectorData();
    readCommonTables(window);
    // A level out of range loads the nearest one: 0 loads level 1, and 40 loads level 36.
    readLevelDataJson(LEVEL_MODE[std::clamp(level, 1, kLevelCount) - 1]);
    loadRingOfBombs();
}

void LoadData::readLevelDataJson(std::string_view document) {
    const JsonRow row = JsonRow::parse(document);
    // A document that does not parse leaves the level list without a row, and no boss or waves are
    // read.
    if (!row.isObject()) return;
    const LevelConfig level{
        .gameMode = row["gameMode"].text(),
        .levelID = row["levelID"].integer(),
        .map = row["map"].text(),
        .mapSpeed = row["mapSpeed"].integer(),
        .BossID = row["BossID"].integer(),
        .leaderMonsterID = row["leaderMonsterID"].text(),
        .isThereIsAboss = row["isThereIsAboss"].flag(),
        .awards = row["awards"].integer(),
        .textureId1 = row["textureId1"].flag(),
        .textureId2 = row["textureId2"].flag(),
        .textureId3 = row["textureId3"].flag(),
    };
    mLevelConfigVector.push_back(level);
    if (level.isThereIsAboss) readBossJson(level.BossID);
    // This starts the chain that pulls in what the level uses: waves, then groups, packages and
    // monsters, and from those their bullets and drops.
    readLeaderMonsterJson(true, level.leaderMonsterID);
}

// Nothing here checks whether the key was read before, so a second call with the same key appends
// its waves again. `chain` decides only about the wave's own monster group; its ordinary monsters
// are looked up either way.
void LoadData::readLeaderMonsterJson(bool chain, const std::string& key) {
    for (const JsonRow& row : rowsUnder(PowerfulMonsterSData, key)) {
        const LeaderMonsterConfig wave{
            .PowerfulMonsterS = row["PowerfulMonsterS"].text(),
            .cooldownTime = row["cooldownTime"].single(),
            .isSummonMOBS = row["isSummonMOBS"].flag(),
            .speedUp = row["speedUp"].single(),
            .OrdinaryMonsterGroupId = row["OrdinaryMonsterGroupId"].text(),
        };
        judgeOrdinaryMonsterIfThereIsA(wave.OrdinaryMonsterGroupId);
        mLeaderMonsterConfigVector.push_back(wave);
        if (chain) judgeMonsterGroupIfThereIsA(wave.PowerfulMonsterS);
    }
}

void LoadData::readOrdinaryMonsterJson(bool chain, const std::string& key) {
    for (const JsonRow& row : rowsUnder(OrdinaryMonstersData, key)) {
        // The rows here are plain texts, not objects. A key that lists three groups gives three
        // entries with the same key.
        mOrdinaryMonsterConfigVector.push_back({.key = key, .groupKey = row.text(), .isAvailable = true});
        if (chain) judgeMonsterGroupIfThereIsA(row.text());
    }
}

// Adds the entries of one group. With `chain`, it goes on to the package and the entrance
// animation that each entry names.
void LoadData::readMonsterGroupJson(bool chain, const std::string& key) {
    for (const JsonRow& row : rowsUnder(monsterS, key)) {
        const MonsterGroupConfig entry{
            .key = key,
            .monsterPackage = row["monsterPackage"].text(),
            .route = row["route"].integer(),
            .routePath = row["routePath"].integer(),
            .interval = row["interval"].integer(),
            .duration = row["duration"].integer(),
            .enterAnimation = row["enterAnimation"].text(),
            .playingTime = row["playingTime"].integer(),
        };
        mMonsterGroupConfigVector.push_back(entry);
        if (chain) {
            judgeMonsterPackageIfThereIsA(entry.monsterPackage);
            judgeLeaderMonsterEnterAnimationIfThereIsA(entry.enterAnimation);
        }
        // Only entries of the patrol kind need a loop loaded. Their route counts from 1, so route
        // 2 loads "path2"; a route outside 1 to 6 is logged and loads nothing, though the entry
        // itself stays in the list.
        if (entry.routePath != kPatrolPathKind) continue;
        if (const auto loop = numbered(LEADERMONSTER_PATH, entry.route, "patrol route"))
            judgeMonsterFifthPathIfThereIsA(std::string(*loop));
    }
}

void LoadData::readMonsterPackageJson(bool chain, const std::string& key) {
    for (const JsonRow& row : rowsUnder(monsterPackageJson, key)) {
        mMonsterPackageConfigVector.push_back({
            .key = key,
            .monster = row["monster"].text(),
            .monsterNumber = row["monsterNumber"].integer(),
        });
        // Different packages may name the same monster; the judge method keeps its rows from being
        // added twice.
        if (chain) judgeMonsterIfThereIsA(row["monster"].text());
    }
}

void LoadData::readMonsterJson(bool chain, const std::string& key) {
    for (const JsonRow& row : rowsUnder(monsterJson, key)) {
        const MonsterElementConfig type{
            .key = key,
            .monsterId = row["monsterId"].integer(),
            .hpValue = row["hpValue"].integer(),
            .damage = row["damage"].integer(),
            .angryValue = row["angryValue"].integer(),
            .drop = row["drop"].text(),
            .score = row["score"].integer(),
            .standByFPS = row["standByFPS"].integer(),
            .bulletType = row["bulletType"].text(),
            .width = row["width"].single(),
            .height = row["height"].single(),
            .isAttackPic = row["isAttackPic"].flag(),
            .attackFPS = row["attackFPS"].integer(),
            .attackFPSNO = row["attackFPSNO"].integer(),
            .IsSinceDetonation = row["IsSinceDetonation"].flag(),
            .isWarning = row["isWarning"].flag(),
            .isExplosionBullets = row["isExplosionBullets"].flag(),
            .ExplosionBulletsId = row["ExplosionBulletsId"].text(),
            .isFloating = row["isFloating"].flag(),
            .picPath = row["picPath"].integer(),
        };
        mMonsterElementConfigVector.push_back(type);
        // Explosion bullets are fetched even without `chain`, unlike the monster's ordinary
        // bullets and its drops.
        if (type.isExplosionBullets) judgeBulletBackageIfThereIsA(type.ExplosionBulletsId);
        if (chain) {
            judgeMonsterBulletPoolIfThereIsA(type.bulletType);
            judgePropsIfThereIsA(type.drop);
        }
    }
}

// Drops name no further content, so this is an end of the chain and the flag has no effect.
void LoadData::readPropsJson(bool /*chain*/, const std::string& key) {
    for (const JsonRow& row : rowsUnder(multiDropsJsons, key)) {
        mPropsConfigVector.push_back({
            .key = key,
            .PP1 = row["PP1"].integer(),
            .PP2 = row["PP2"].integer(),
            .PP3 = row["PP3"].integer(),
            .PP4 = row["PP4"].integer(),
            .PP5 = row["PP5"].integer(),
            .PP6 = row["PP6"].integer(),
            .PP7 = row["PP7"].integer(),
            .PP8 = row["PP8"].integer(),
            .PP9 = row["PP9"].integer(),
        });
    }
}

// The judge methods load a key only if its list has no row for it yet. If two waves name the same
// ordinary group, the first reads it and the second finds it there. A key without rows in the
// document is looked up again each time, which adds nothing.
void LoadData::judgeOrdinaryMonsterIfThereIsA(const std::string& key) {
    if (!findRow(mOrdinaryMonsterConfigVector, key)) readOrdinaryMonsterJson(true, key);
}

// Both the leader waves and the ordinary lists lead here, so a group that they share is still read
// once.
void LoadData::judgeMonsterGroupIfThereIsA(const std::string& key) {
    if (!findRow(mMonsterGroupConfigVector, key)) readMonsterGroupJson(true, key);
}

void LoadData::judgeMonsterPackageIfThereIsA(const std::string& key) {
    if (!findRow(mMonsterPackageConfigVector, key)) readMonsterPackageJson(true, key);
}

void LoadData::judgeMonsterIfThereIsA(const std::string& key) {
    // A monster's row is appended before its bullets and drops are followed, so the list already
    // holds it by then.
    if (!findRow(mMonsterElementConfigVector, key)) readMonsterJson(true, key);
}

void LoadData::judgePropsIfThereIsA(const std::string& key) {
    if (!findRow(mPropsConfigVector, key)) readPropsJson(false, key);
}

}  // namespace lw::game
