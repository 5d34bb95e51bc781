// The rows of the boss documents: phases, timelines, bullets, special attacks and dialogues.
// Keys, ticks and grid cells are as in MonsterRecords.h.
#pragma once

#include "core/Geometry.h"
#include "data/MonsterRecords.h"

#include <string>

namespace lw::game {

/// One phase of a boss. Its rows differ only in hpValue, bossRoute, phaseId and phaseBehaviorId.
struct BossConfig {
    int bossId = 0;
    int picId = 0;
    int behaviorGroup = 0;  ///< Which behaviour document, from 1.
    int hpValue = 0;
    int damage = 0;
    int angryValue = 0;
    int poweDefend = 0;
    std::string drop;
    int SpecialAttackPath = 0;  ///< Which special-attack document, from 1.
    std::string bossBullet;
    int score = 0;
    float width = 0;
    float height = 0;
    std::string enterAnimation;
    std::string BeforeBoss_plotDialogueID;  ///< Empty for none.
    std::string AfterBoss_plotDialogueID;   ///< Empty for none.
    std::string bossRoute;
    int phaseNum = 0;
    int phaseId = 0;
    int standByFps = 0;
    std::string phaseBehaviorId;
    Point startingPoint;  ///< The cell it returns to between phases.
    bool isSummonMonster = false;
    std::string InterfereMonsterGroupId;
};

/// One entry of a behaviour timeline.
struct BossBehavior {
    std::string key;
    int t = 0;                 ///< Ticks after the start of the timeline.
    std::string attackBullet;  ///< Key of a bullet group.
    double pauseTime = 0;
    int actionId = 0;  ///< The pose shown.
    int FPS = 0;
    int attackFPS = 0;
};

/// A waypoint of a route or of an entrance.
struct BossRouteConfig {
    std::string key;
    double x = 0;
    double y = 0;
    double duration = 0;  ///< Seconds.
};

/// A special attack and the band of hit points, in percent, in which it starts.
struct BossSpecialAttackConfig {
    int phaseNumber = 0;
    int RegionalPeak = 0;
    int RegionalTrough = 0;
    int SpecialAttackId = 0;
    int SpecialAttackNum = 0;
    double duration = 0;
    bool isAvailable = false;  ///< Not yet used in this phase.
};

/// The monster bullet package into which a ring bomb bursts.
constexpr const char* kRingPackage = "BB999";

/// One pose of the wind-up before a special attack.
struct BossPrepareActionConfig {
    int picId = 0;
    int SpecialAttackId = 0;
    int frameNumber = 0;
};

struct BossSummonMonsterConfig {
    std::string key;
    int RegionalPeak = 0;
    int RegionalTrough = 0;
    std::string InterfereMonster;  ///< Key of an ordinary set.
    float cooldownTime = 0;
};

/// One timed package of a bullet group.
struct BossBulletGroupConfig {
    std::string key;
    int t = 0;  ///< Ticks after the start of the behaviour entry.
    std::string bulletPackage;
    double duration = 0;  ///< Seconds.
};

/// A boss's patterns and bullets are described just as a monster's are.
struct BossBulletBGConfig : MonsterBulletBGConfig {
    int SpecialBullets = 0;  ///< Not 0 in a placeholder, which has no element and fires nothing.
};
using BossBulletElementConfig = MonsterBulletElementConfig;

/// One line of a plot dialogue.
struct talkContentData {
    std::string key;
    std::string rolePic;
    std::string roleName;
    std::string content;
    int dialogueId = 0;  ///< 1: the boss's side speaks. Otherwise the player's hero does.
};

/// A spot for a special attack.
struct LocationConfig {
    Point point;  ///< In cells.
    bool isFree = false;
};

}  // namespace lw::game
