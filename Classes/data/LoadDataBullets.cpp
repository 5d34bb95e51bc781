// The readers of what monsters and bosses fire.
#include "data/LoadData.h"

#include "data/Documents.h"
#include "data/JsonRow.h"

namespace lw::game {

namespace {

// Monster and boss packages have these members in common. `readBossBulletBGJson` adds the one that
// only bosses have.
MonsterBulletBGConfig packageFrom(const JsonRow& row, const std::string& key) {
    return {
        .key = key,
        .bulletCoding = row["bulletCoding"].text(),
        .bulletType = row["bulletType"].text(),
        .bulletNumber = row["bulletNumber"].integer(),
        .isAimed = row["isAimed"].integer(),
        .radian = row["radian"].integer(),
        .angle = row["angle"].integer(),
        .concurrentSpacing = row["concurrentSpacing"].integer(),
        .bulletGroup = row["bulletGroup"].integer(),
        .bullet_interval = row["bullet_interval"].single(),
    };
}

MonsterBulletElementConfig elementFrom(const JsonRow& row, const std::string& key) {
    return {
        .key = key,
        .picID = row["picID"].integer(),
        .damage = row["damage"].integer(),
        .speed = row["speed"].integer(),
        .froceDamage = row["froceDamage"].integer(),
        .collHeroIsDelete = row["collHeroIsDelete"].flag(),
        .collBulletIsDelete = row["collBulletIsDelete"].flag(),
        .isRotating = row["isRotating"].flag(),
        .isLaserBullet = row["isLaserBullet"].flag(),
        .FpsNumber = row["FpsNumber"].integer(),
    };
}

}  // namespace

// Turns the waits in the document into ticks of the cycle by adding them up: waits of 5, 10 and 3
// are stored as 5, 15 and 18. The sum starts again at 0 for each key.
void LoadData::readMonsterBulletPoolJson(bool chain, const std::string& key) {
    mBulletPoolTotal = 0;
    for (const JsonRow& row : rowsUnder(MonsterBulletPoolJson, key)) {
        mBulletPoolTotal += row["t"].integer();
        const MonsterBulletPoolConfig step{
            .t = mBulletPoolTotal, .key = key, .bulletGroupId = row["bulletGroupId"].text()};
        mMonsterBulletPoolConfigVector.push_back(step);
        // The chain runs on to shoot groups, packages and elements but never back to a pool, so
        // `mBulletPoolTotal` is not disturbed halfway through this loop.
        if (chain) judgeMonsterBulletGroupIfThereIsA(step.bulletGroupId);
    }
}

// Here `t` is stored as it stands, since it already counts from the start of the group. Only pool
// steps are added up.
void LoadData::readMonsterShootJson(bool chain, const std::string& key) {
    for (const JsonRow& row : rowsUnder(monsterShootJson, key)) {
        mMonsterShootConfigVector.push_back({
            .key = key,
            .t = row["t"].integer(),
            .shootType = row["shootType"].text(),
            .shootPauseTime = row["shootPauseTime"].number(),
        });
        if (chain) judgeBulletBackageIfThereIsA(row["shootType"].text());
    }
}

void LoadData::readMonsterBulletBGJson(bool chain, const std::string& key) {
    for (const JsonRow& row : rowsUnder(monsterBulletBGJson, key)) {
        mMonsterBulletBGConfigVector.push_back(packageFrom(row, key));
        if (chain) judgeBulletElementIfThereIsA(row["bulletCoding"].text());
    }
}

// An element names no further rows, so `chain` makes no difference.
void LoadData::readBulletElementConfigJson(bool /*chain*/, const std::string& key) {
    for (const JsonRow& row : rowsUnder(mBulletData, key)) {
        mMonsterBulletElementConfigVector.push_back(elementFrom(row, key));
    }
}

// One row is enough to tell, because a reader appends all rows of a key in one go. Rows once read
// with `chain` off also count as present, and this check would then not bring in what they name.
void LoadData::judgeMonsterBulletPoolIfThereIsA(const std::string& key) {
    if (!findRow(mMonsterBulletPoolConfigVector, key)) readMonsterBulletPoolJson(true, key);
}

void LoadData::judgeMonsterBulletGroupIfThereIsA(const std::string& key) {
    if (!findRow(mMonsterShootConfigVector, key)) readMonsterShootJson(true, key);
}

// Several shoot groups may name one package, and `loadRingOfBombs` and the boss's bomb come
// through here too. The check keeps the package from being listed twice.
void LoadData::judgeBulletBackageIfThereIsA(const std::string& key) {
    if (!findRow(mMonsterBulletBGConfigVector, key)) readMonsterBulletBGJson(true, key);
}

void LoadData::judgeBulletElementIfThereIsA(const std::string& key) {
    if (!findRow(mMonsterBulletElementConfigVector, key)) readBulletElementConfigJson(true, key);
}

void LoadData::judgeIfThereIsAExplosionBullets() {
    // The key is fixed here, so the package and its elements come in whether or not a loaded row
    // names them.
    judgeBulletBackageIfThereIsA("BB55");
}

// The boss counterpart of `readMonsterShootJson`, with a list and documents of its own from here
// down to the elements.
void LoadData::readBossBulletGroupJson(bool chain, const std::string& key) {
    for (const JsonRow& row : rowsUnder(bossBulletGroup, key)) {
        mBossBulletGroupConfigVector.push_back({
            .key = key,
            .t = row["t"].integer(),
            .bulletPackage = row["bulletPackage"].text(),
            .duration = row["duration"].number(),
        });
        if (chain) judgeBossBulletPackageIfThereIsA(row["bulletPackage"].text());
    }
}

void LoadData::readBossBulletBGJson(bool chain, const std::string& key) {
    for (const JsonRow& row : rowsUnder(bossBulletPackageJson, key)) {
        // The shared members come first and the boss's own member second; the braces depend on
        // that order.
        const BossBulletBGConfig package{packageFrom(row, key), row["SpecialBullets"].integer()};
        mBossBulletBGConfigVector.push_back(package);
        // Only a package with `SpecialBullets` at 0, or without that member, has its element read.
        // Any other value still stores the package, but its `bulletCoding` is not followed, so do
        // not count on finding an element row for it.
        if (chain && package.SpecialBullets == 0) judgeBossBulletElementIfThereIsA(package.bulletCoding);
    }
}

void LoadData::readBossBulletElementConfigJson(const std::string& key) {
    for (const JsonRow& row : rowsUnder(bossBulletElement, key)) {
        mBossBulletElementConfigVector.push_back(elementFrom(row, key));
    }
}

// Looks only at the boss list. A monster group with the same key neither hides the boss's rows nor
// stands in for them.
void LoadData::judgeBossBulletGroupIfThereIsA(const std::string& key) {
    if (!findRow(mBossBulletGroupConfigVector, key)) readBossBulletGroupJson(true, key);
}

void LoadData::judgeBossBulletPackageIfThereIsA(const std::string& key) {
    if (!findRow(mBossBulletBGConfigVector, key)) readBossBulletBGJson(true, key);
}

// Many packages can share an element; the first to name it brings it in, and the later ones find
// it here. A key without rows in the document is looked up again each time and adds nothing.
void LoadData::judgeBossBulletElementIfThereIsA(const std::string& key) {
    if (!findRow(mBossBulletElementConfigVector, key)) readBossBulletElementConfigJson(key);
}

}  // namespace lw::game
