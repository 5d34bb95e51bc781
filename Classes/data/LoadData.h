// Reads what one battle needs from the content documents into its lists.
//
// A `read...` appends the rows listed under a key. With `chain` set, each row brings in what it names
// before the next row is read. A `judge...IfThereIsA` reads a key unless its rows are already there.
// A missing key gives no rows and a missing member its zero value; nothing throws.
#pragma once

#include "data/ContentLists.h"

#include <string>
#include <string_view>

namespace lw::game {

class LoadData : public ContentLists {
public:
    /// Replaces the lists with those of a level, clamped to 1 to 36. Kestrin's slots cover `window`.
    void loadLevelData(int level, Size window);

    /// Replaces the lists with those of a boss-mode fight: boss 1 to 9 at difficulty 1 to 3 (0 is easy too).
    /// There are no waves and no dialogues. The level row says only that there is a boss, and which.
    void loadBossModeData(int boss, int difficulty, Size window);

    void cleanVectorData();

    // Levels and waves.
    void readLevelDataJson(std::string_view document);
    void readLeaderMonsterJson(bool chain, const std::string& key);
    void readOrdinaryMonsterJson(bool chain, const std::string& key);
    void readMonsterGroupJson(bool chain, const std::string& key);
    void readMonsterPackageJson(bool chain, const std::string& key);
    void judgeOrdinaryMonsterIfThereIsA(const std::string& key);
    void judgeMonsterGroupIfThereIsA(const std::string& key);
    void judgeMonsterPackageIfThereIsA(const std::string& key);

    // Monsters and drops.
    void readMonsterJson(bool chain, const std::string& key);
    void readPropsJson(bool chain, const std::string& key);
    void judgeMonsterIfThereIsA(const std::string& key);
    void judgePropsIfThereIsA(const std::string& key);

    // Paths.
    void readMonsterOnePathData();
    void readMonsterTwoPathData();
    void readMonsterThreePathData();
    void readMonsterFourthPathData();
    void readMonsterFifthPathData(const std::string& key);
    void readLeaderMonsterEnterAnimation(const std::string& key);
    void judgeMonsterFifthPathIfThereIsA(const std::string& key);
    void judgeLeaderMonsterEnterAnimationIfThereIsA(const std::string& key);

    // Monster bullets: pool, shoot group, package, element.
    void readMonsterBulletPoolJson(bool chain, const std::string& key);
    void readMonsterShootJson(bool chain, const std::string& key);
    void readMonsterBulletBGJson(bool chain, const std::string& key);
    void readBulletElementConfigJson(bool chain, const std::string& key);
    void judgeMonsterBulletPoolIfThereIsA(const std::string& key);
    void judgeMonsterBulletGroupIfThereIsA(const std::string& key);
    void judgeBulletBackageIfThereIsA(const std::string& key);
    void judgeBulletElementIfThereIsA(const std::string& key);
    /// Loads the package of a boss's bomb.
    void judgeIfThereIsAExplosionBullets();

    // Bosses. The behaviour and special-attack documents are those that the first boss row names.
    void readBossJson(int boss);
    void readBossLevelDataJson(std::string_view document);
    void readBossBehaviorJson(bool chain, const std::string& key);
    void readBossRouteJson(const std::string& key);
    void readBossEnterAnimationJson(const std::string& key);
    void readBossSpecialAttackJson();
    void readBossSummonMonsterJson(const std::string& key);
    void readBossPrepareAnimationJson(int picId, int specialAttackId);
    void readPlotDialogueJson(const std::string& key);

    // Boss bullets: group, package, element.
    void readBossBulletGroupJson(bool chain, const std::string& key);
    void readBossBulletBGJson(bool chain, const std::string& key);
    void readBossBulletElementConfigJson(const std::string& key);
    void judgeBossBulletGroupIfThereIsA(const std::string& key);
    void judgeBossBulletPackageIfThereIsA(const std::string& key);
    void judgeBossBulletElementIfThereIsA(const std::string& key);

    // Spots for special attacks, and Kestrin's slots.
    void readBossLocationJson();
    void readBossLaserLocationJson();
    void readBossShockWaveLocationJson();
    void readLightningRainLocationJson();
    void readExplosivesLocationJson();
    void readGrandCrossLocationJson();
    void readSmallCrossLocationJson();
    void readDoubleCrossLocationJson();
    void calculateKestrinBulletLocationData1(Size window);
    void calculateKestrinBulletLocationData2(Size window);
    void calculateKestrinBulletLocationData3(Size window);
    void calculateKestrinBulletLocationData4(Size window);

private:
    /// The tables that every battle has, whatever its level.
    void readCommonTables(Size window);
    /// The bullets into which the bombs of a boss's ring attack burst, unless a monster has brought them.
    void loadRingOfBombs();

    int mBulletPoolTotal = 0;  ///< Ticks so far in the pool being read.
};

}  // namespace lw::game
