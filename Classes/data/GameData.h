// The one way to the player's saved progress: the numbered settings of SaveKeys.h. It has no state of its
// own; classes derive from it to call it without a prefix.
//
// Texts are stored in Base64. Every write flushes, and the store saves all of one step's writes together.
// A setting that was never written reads as 0, empty text or false.
#pragma once

#include <string>
#include <string_view>

#include "data/HeroNumber.h"
#include "data/SaveKeys.h"

namespace lw::game {

class GameData {
public:
    static constexpr int kTopUpgradeLevel = 50;

    static int getDataByKey(int key);
    static float getFloatDataByKey(int key);
    static std::string getStringDataByKey(int key);
    static bool getBoolDataByKey(int key);

    static void saveDataByKeyValue(int key, std::string_view text);
    static void saveDataByKeyValue(int key, int number);
    /// With six decimals.
    static void saveFloatDataByKey(int key, float number);
    static void saveBoolDataByKey(int key, bool value);
    /// Adds `amount`, dropping the fraction of the sum. A count stops at the largest int.
    static void addToData(int key, double amount);

    // A damaged save may hold anything. These are safe to index a table with; they write nothing back.

    /// 1 to 36.
    static int currentLevel();
    /// 0 to 50.
    static int attackLevel();
    /// 0 to 50.
    static int upgradeLevel();
    /// 1 to 9.
    static int bossModeBoss();
    static HeroNumber chosenHero();

    static bool isOwned(HeroNumber hero) { return getBoolDataByKey(ownedKeyOf(hero)); }
    static bool isGameMode(std::string_view mode) { return getStringDataByKey(KEY_GAME_MODE) == mode; }
    /// Whether the tutorial is running and stands at `step`.
    static bool isTutorialAt(int step);

    // For the first run.

    /// False the first time it is ever asked, and true from then on.
    static bool isHaveSaveFile();
    /// Whether the setting holds a number other than 0. If not, writes `defaultText`.
    static bool isHaveSaveData(int key, std::string_view defaultText);
    static bool isHaveFloatSaveData(int key, std::string_view defaultText);

    /// Base64, padded.
    static std::string userSaveData(std::string_view bytes);
    /// Decodes up to the first character that is not in the Base64 alphabet.
    static std::string userParseData(std::string_view text);

    /// The store's key of a setting.
    static const std::string& keyText(int key);
};

}  // namespace lw::game
