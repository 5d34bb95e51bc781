// The numbered stored settings. Numbers are kept as decimal text, words as they are, and switches as the
// store's own booleans. The numbers are the save format: never change one.
#pragma once

namespace lw::game {

// Keys 1, 6 to 8, 12 and 18 to 20 get a first-run default and are read by nothing; 49 is not used.
enum SaveKey : int {
    KEY_COINS = 0,
    KEY_HERO_NAME = 2,             // word: the chosen hero
    KEY_ATTACK_LEVEL = 3,          // 0 to 50
    KEY_TRANSFORM_TIME_BONUS = 4,  // float: seconds
    KEY_5 = 5,                     // float: has no effect
    KEY_TRANSFORM_LEVEL = 9,       // 0 to 33
    KEY_COIN_LEVEL = 10,           // 0 to 34
    KEY_COIN_BONUS = 11,           // float: percent
    KEY_DAMAGE_BONUS = 13,         // float: hero damage is multiplied by 1 plus this
    KEY_UPGRADE_LEVEL = 14,        // 0 to 50, shared by all heroes
    KEY_HP_BONUS = 15,             // float: hit points
    KEY_TRANSFORM_ITEMS = 16,
    KEY_ORB_COUNT = 17,
    KEY_REVIVE_ITEMS = 21,
    KEY_PELLAN_OWNED = 22,   // switch
    KEY_VERDAX_OWNED = 23,   // switch
    KEY_TAVIK_OWNED = 24,    // switch
    KEY_CURRENT_LEVEL = 25,  // 1 to 36: the level to be played
    KEY_BOSS_MODE_START_PAGE = 26,
    KEY_GAME_MODE = 27,          // word: one of the three modes below
    KEY_BOSS_MODE_BOSS = 28,     // 1 to 9: the boss on show
    KEY_BOSS_1_DIFFICULTY = 29,  // 1 to 3: the highest difficulty open
    KEY_BOSS_2_DIFFICULTY = 30,
    KEY_BOSS_3_DIFFICULTY = 31,
    KEY_BOSS_4_DIFFICULTY = 32,
    KEY_BOSS_5_DIFFICULTY = 33,
    KEY_BOSS_6_DIFFICULTY = 34,
    KEY_BOSS_7_DIFFICULTY = 35,
    KEY_BOSS_8_DIFFICULTY = 36,
    KEY_BOSS_9_DIFFICULTY = 37,
    KEY_MUSIC_ON = 38,  // switch
    KEY_SOUND_ON = 39,  // switch
    KEY_ORB_1 = 40,     // switches, up to
    KEY_ORB_7 = 46,
    KEY_BOSS_MODE_UNLOCKED = 47,  // switch
    KEY_ALL_BOSSES_OPEN = 48,     // switch
    KEY_LEVELS_CLEARED = 50,
    KEY_LEVEL_AWARD_PENDING = 51,  // switch: the level being played has not been cleared before
    KEY_FIRST_CLEAR_COUNT = 52,
    KEY_RAMPAGE_LEVEL = 53,       // 0 to 33
    KEY_RAMPAGE_TIME_BONUS = 54,  // float: seconds
    KEY_SIGN_IN_DAY = 55,         // 1 to 7
    KEY_SIGN_IN_YEAR = 56,
    KEY_SIGN_IN_MONTH = 57,
    KEY_SIGN_IN_DATE = 58,
    KEY_TUTORIAL_ON = 59,          // switch
    KEY_TUTORIAL_STEP = 60,        // 0 to 23, and 1000 once the tutorial has ended
    KEY_TUTORIAL_INPUT_FREE = 61,  // switch: false while a tutorial text waits on the preparation screen
    KEY_KESTRIN_OWNED = 62,        // switch
    KEY_RAVOK_OWNED = 63,          // switch
    KEY_FREE_DRAWS = 64,
    KEY_GUIDE_STAGE = 65,      // the tutorial reward that is due next
    KEY_FREE_DRAWS_DONE = 66,  // single summons
    KEY_FIVE_DRAWS_DONE = 67,  // five-draws
};

constexpr int kSaveKeyCount = 68;

/// The difficulty key of each boss, from boss 1.
constexpr SaveKey BOSS_COMPLEXITY[] = {KEY_BOSS_1_DIFFICULTY, KEY_BOSS_2_DIFFICULTY, KEY_BOSS_3_DIFFICULTY,
                                       KEY_BOSS_4_DIFFICULTY, KEY_BOSS_5_DIFFICULTY, KEY_BOSS_6_DIFFICULTY,
                                       KEY_BOSS_7_DIFFICULTY, KEY_BOSS_8_DIFFICULTY, KEY_BOSS_9_DIFFICULTY};

// The words of KEY_GAME_MODE.
constexpr const char* kLevelMode = "LEVEL";
constexpr const char* kBossMode = "BOSS";
constexpr const char* kStrengthenMode = "STRENGTHEN";

/// The store's key of a setting is this text followed by its number.
constexpr const char* SAVE_KEY_PREFIX = "MarvoQuilTREXANOVSPELDIK";
/// A switch in the store, despite its look: true once the defaults have been written.
constexpr const char* KEY_FIRST_RUN_MARKER = "GDXAPMKSUEW.XML";

}  // namespace lw::game
