// The rows of the level, wave, monster, path and monster bullet documents (docs/content.md).
// Rows are plain values that name each other by `key`. A tick is 0.1 s.
//
// Places are grid cells counted from the bottom left: 12 x 18 for path kinds 1 to 4, 40 x 60 for
// everything else. Four values are not cells: 0.5 and 99 are just inside the near and the far edge,
// -1 and 100 just beyond them.
#pragma once

#include <string>

namespace lw::game {

struct LevelConfig {
    std::string gameMode;
    int levelID = 0;
    std::string map;
    int mapSpeed = 0;
    int BossID = 0;
    std::string leaderMonsterID;  ///< Key of the level's leader waves.
    bool isThereIsAboss = false;
    int awards = 0;  ///< Coins for the first clear.
    bool textureId1 = false;
    bool textureId2 = false;
    bool textureId3 = false;
};

/// One leader wave. A level is its leader waves, one after the other.
struct LeaderMonsterConfig {
    std::string PowerfulMonsterS;  ///< Key of the group that must be beaten.
    float cooldownTime = 0;        ///< Seconds between two ordinary waves.
    bool isSummonMOBS = false;     ///< Whether ordinary waves come meanwhile.
    float speedUp = 0;             ///< The map's speed is multiplied by 1 + this.
    std::string OrdinaryMonsterGroupId;
};

/// One group of a set from which ordinary waves are drawn.
struct OrdinaryMonsterConfig {
    std::string key;
    std::string groupKey;
    bool isAvailable = false;  ///< Not yet drawn in this round of the set.
};

/// The kind of path on which a monster walks in, opens fire and patrols until it is beaten.
constexpr int kPatrolPathKind = 5;

/// One entry of a group: a package sent along a path.
struct MonsterGroupConfig {
    std::string key;
    std::string monsterPackage;
    int route = 0;      ///< Which path of its kind, from 1.
    int routePath = 0;  ///< The kind of path, 1 to 5.
    int interval = 0;   ///< Ticks between two monsters of the package.
    int duration = 0;   ///< Ticks for the move.
    std::string enterAnimation;
    int playingTime = 0;  ///< Ticks after the start of the group.
    int leaderFlag = 0;   ///< Set by the wave director, in its own copies.
};

struct MonsterPackageConfig {
    std::string key;
    std::string monster;
    int monsterNumber = 0;
};

/// A monster type. Several types share a picture.
struct MonsterElementConfig {
    std::string key;
    int monsterId = 0;  ///< Picture number.
    int hpValue = 0;
    int damage = 0;
    int angryValue = 0;
    std::string drop;
    int score = 0;
    int standByFPS = 0;      ///< Number of standby frames.
    std::string bulletType;  ///< Key of its bullet pool.
    float width = 0;
    float height = 0;
    bool isAttackPic = false;
    int attackFPS = 0;               ///< Number of attack frames.
    int attackFPSNO = 0;             ///< The attack frame at which the shot leaves; 0 fires at once.
    bool IsSinceDetonation = false;  ///< Blows itself up in place of firing.
    bool isWarning = false;          ///< Its lane is marked before it comes.
    bool isExplosionBullets = false;
    std::string ExplosionBulletsId;
    bool isFloating = false;
    int picPath = 0;  ///< Sprite sheet, 1 to 3.
};

/// What a beaten monster or boss throws: PP1 to PP7 count the drops of kinds 1 to 7.
struct PropsConfig {
    std::string key;
    int PP1 = 0;
    int PP2 = 0;
    int PP3 = 0;
    int PP4 = 0;
    int PP5 = 0;
    int PP6 = 0;
    int PP7 = 0;
    int PP8 = 0;  ///< Percent chance of one more of kind 7.
    int PP9 = 0;  ///< Percent chance of one more of kind 6.
};

/// A waypoint of a patrolling monster's entry. The first of a key is where it starts.
struct MonsterEnterAniamtionConfig {
    std::string key;
    float x = 0;
    float y = 0;
    float speed = 0;  ///< Points per second.
};

/// Path kind 1: in, stop, out. Times are seconds.
struct MonsterOnePathConfig {
    int startX = 0;
    int startY = 0;
    int pauseX = 0;
    int pauseY = 0;
    int endX = 0;
    int endY = 0;
    float delayShoot = 0;  ///< The stop.
    float firstTime = 0;
    float secondTime = 0;
};

/// Path kind 2: a cubic Bezier curve.
struct MonsterTwoPathConfig {
    int startX = 0;
    int startY = 0;
    int control1X = 0;
    int control1Y = 0;
    int control2X = 0;
    int control2Y = 0;
    int endX = 0;
    int endY = 0;
};

/// Path kind 3: in, four stops, out. Times are seconds.
struct MonsterPathThreeConfig {
    int startX = 0;
    int startY = 0;
    int pauseX1 = 0;
    int pauseY1 = 0;
    int pauseX2 = 0;
    int pauseY2 = 0;
    int pauseX3 = 0;
    int pauseY3 = 0;
    int pauseX4 = 0;
    int pauseY4 = 0;
    int endX = 0;
    int endY = 0;
    float delayShoot1 = 0;
    float delayShoot2 = 0;
    float delayShoot3 = 0;
    float delayShoot4 = 0;
    float time1 = 0;
    float time2 = 0;
    float time3 = 0;
    float time4 = 0;
    float time5 = 0;
    float time6 = 0;
};

/// Path kind 5: a waypoint of a patrol loop.
struct MonsterPathFifthConfig {
    std::string key;
    float x = 0;
    float y = 0;
    float speed = 0;  ///< Not a speed: the seconds that the move takes.
};

/// One step of a monster's firing cycle.
struct MonsterBulletPoolConfig {
    int t = 0;  ///< Tick of the cycle. The document gives the wait since the step before.
    std::string key;
    std::string bulletGroupId;  ///< Key of a shoot group.
};

/// One shot of a shoot group.
struct MonsterShootConfig {
    std::string key;
    int t = 0;              ///< Ticks after the start of the group.
    std::string shootType;  ///< Key of a bullet package.
    double shootPauseTime = 0;
};

/// A bullet package: one pattern of one kind of bullet.
struct MonsterBulletBGConfig {
    std::string key;
    std::string bulletCoding;  ///< Key of the bullet element.
    /// What leaves one interval apart: "d" a group's bullets, "e" the same backwards, else the groups.
    std::string bulletType;
    int bulletNumber = 0;  ///< Bullets in each group.
    int isAimed = 0;
    int radian = 0;  ///< Heading in degrees when not aimed; 270 is straight down.
    int angle = 0;   ///< Degrees between neighbours.
    int concurrentSpacing = 0;
    int bulletGroup = 0;        ///< Number of groups.
    float bullet_interval = 0;  ///< Seconds.
};

/// A kind of bullet.
struct MonsterBulletElementConfig {
    std::string key;
    int picID = 0;
    int damage = 0;
    int speed = 0;  ///< Points per step.
    int froceDamage = 0;
    bool collHeroIsDelete = false;
    bool collBulletIsDelete = false;
    bool isRotating = false;
    bool isLaserBullet = false;
    int FpsNumber = 0;  ///< Number of frames.
};

}  // namespace lw::game
