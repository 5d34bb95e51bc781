// The content of one battle, as lists of rows, and how to find rows by key. LoadData fills the lists.
// The rows of one key stand together, in the order of their document.
#pragma once

#include "data/BossRecords.h"
#include "data/HeroRecords.h"
#include "data/MonsterRecords.h"

#include <string_view>
#include <vector>

namespace lw::game {

struct ContentLists {
    std::vector<LevelConfig> mLevelConfigVector;  ///< One row: the level being played.
    std::vector<MonsterPackageConfig> mMonsterPackageConfigVector;
    std::vector<MonsterElementConfig> mMonsterElementConfigVector;
    std::vector<MonsterGroupConfig> mMonsterGroupConfigVector;
    std::vector<MonsterBulletBGConfig> mMonsterBulletBGConfigVector;
    std::vector<MonsterShootConfig> mMonsterShootConfigVector;
    std::vector<MonsterBulletElementConfig> mMonsterBulletElementConfigVector;
    std::vector<PropsConfig> mPropsConfigVector;

    // Path kinds 4 to 1, whole. A group entry's path is at `route` - 1.
    std::vector<Point> mMonsterFourthPathVector;
    std::vector<MonsterPathThreeConfig> mMonsterPathThreeConfigVector;
    std::vector<MonsterTwoPathConfig> mMonsterTwoPathConfigVector;
    std::vector<MonsterOnePathConfig> mMonsterOnePathConfigVector;

    std::vector<BossConfig> mBossConfigVector;
    std::vector<BossBulletBGConfig> mBossBulletBGConfigVector;
    std::vector<BossBehavior> mBossBehaviorVector;
    std::vector<BossBulletGroupConfig> mBossBulletGroupConfigVector;
    std::vector<BossBulletElementConfig> mBossBulletElementConfigVector;
    std::vector<talkContentData> mTalkContentDataVector;
    std::vector<BossRouteConfig> mBossRouteConfigVector;  ///< Each phase's route, then the entrance.
    std::vector<BossPrepareActionConfig> mBossPrepareActionConfigVector;
    std::vector<BossSpecialAttackConfig> mBossSpecialAttackConfigVector;

    std::vector<LeaderMonsterConfig> mLeaderMonsterConfigVector;
    std::vector<OrdinaryMonsterConfig> mOrdinaryMonsterConfigVector;
    std::vector<MonsterPathFifthConfig> mMonsterPathFifthConfigVector;
    std::vector<MonsterEnterAniamtionConfig> mMonsterEnterAniamtionConfigVector;
    std::vector<MonsterBulletPoolConfig> mMonsterBulletPoolConfigVector;
    std::vector<BossSummonMonsterConfig> mBossSummonMonsterConfigVector;

    std::vector<LocationConfig> mBossLocationVector;
    std::vector<LocationConfig> mBossLaserLocationVector;
    std::vector<LocationConfig> mBossShockWaveLocationVector;
    std::vector<LocationConfig> mLightningRainLocationVector;
    std::vector<LocationConfig> mExplosivesLocationVector;
    std::vector<LocationConfig> mGrandCrossLocationVector;
    std::vector<LocationConfig> mSmallCrossLocationVector;
    std::vector<LocationConfig> mDoubleCrossLocationVector;

    std::vector<kestrinBulletLocationConfig> mKestrinBulletLocationVector1;
    std::vector<kestrinBulletLocationConfig> mKestrinBulletLocationVector2;
    std::vector<kestrinBulletLocationConfig> mKestrinBulletLocationVector3;
    std::vector<kestrinBulletLocationConfig> mKestrinBulletLocationVector4;
};

/// The first row listed under `key`, or null.
template <class Row>
const Row* findRow(const std::vector<Row>& rows, std::string_view key) {
    for (const Row& row : rows) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

/// Copies of all rows listed under `key`, in order.
template <class Row>
std::vector<Row> rowsOf(const std::vector<Row>& rows, std::string_view key) {
    std::vector<Row> found;
    for (const Row& row : rows) {
        if (row.key == key) found.push_back(row);
    }
    return found;
}

}  // namespace lw::game
