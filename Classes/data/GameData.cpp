/*
 * Moves settings between the store and typed values. A number is written as decimal text, encoded
 * by userSaveData and flushed; reading decodes it with userParseData and then parses it. Switches
 * skip the encoding and are stored as plain booleans.
 */
#include "data/GameData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/Log.h"
#include "data/Documents.h"
#include "host/Services.h"
#include "services/Settings.h"

namespace lw::game {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerLetter = 6;
constexpr int kBitsPerByte = 8;

/// No bonus comes near this. It keeps a damaged one from overflowing the sums that it goes into.
constexpr double kLargestFloat = 1e4;

// Clamps before the cast, since converting a double outside the range of int is undefined: 3e9
// becomes 2147483647.
int saturated(double number) {
    return static_cast<int>(
        std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// The texts are built once, so the returned reference stays valid. A key outside 0 to
// kSaveKeyCount - 1 makes at() throw.
const std::string& GameData::keyText(int key) {
    static const auto kTexts = [] {
        std::array<std::string, kSaveKeyCount> texts;
        for (int number = 0; number < kSaveKeyCount; ++number)
            texts[number] = formatted("%s%d", SAVE_KEY_PREFIX, number);
        return texts;
    }();
    return kTexts.at(key);
}

std::string GameData::getStringDataByKey(int key) {
    return userParseData(settings().getString(keyText(key)));
}

int GameData::getDataByKey(int key) {
    // Parsing stops at the first character that does not fit: "12.7" gives 12, and an empty text
    // gives 0.
    return saturated(static_cast<double>(std::strtoll(getStringDataByKey(key).c_str(), nullptr, 10)));
}

float GameData::getFloatDataByKey(int key) {
    const double number = std::strtod(getStringDataByKey(key).c_str(), nullptr);
    // strtod accepts "nan" and "inf", and clamp would let a NaN through, so both become 0 first.
    return std::isfinite(number) ? static_cast<float>(std::clamp(number, -kLargestFloat, kLargestFloat)) : 0;
}

bool GameData::getBoolDataByKey(int key) {
    return settings().getBool(keyText(key));
}

void GameData::saveDataByKeyValue(int key, std::string_view text) {
    settings().setString(keyText(key), userSaveData(text));
    settings().flush();
}

void GameData::saveDataByKeyValue(int key, int number) {
    saveDataByKeyValue(key, std::to_string(number));
}

void GameData::saveFloatDataByKey(int key, float number) {
    saveDataByKeyValue(key, formatted("%f", number));
}

void GameData::saveBoolDataByKey(int key, bool value) {
    settings().setBool(keyText(key), value);
    settings().flush();
}

void GameData::addToData(int key, double amount) {
    // The sum is formed as a double and so cannot overflow an int. A stored 10 plus 2.5 is saved
    // as 12.
    saveDataByKeyValue(key, saturated(getDataByKey(key) + amount));
}

int GameData::currentLevel() {
    return std::clamp(getDataByKey(KEY_CURRENT_LEVEL), 1, kLevelCount);
}

int GameData::attackLevel() {
    return std::clamp(getDataByKey(KEY_ATTACK_LEVEL), 0, kTopUpgradeLevel);
}

int GameData::upgradeLevel() {
    return std::clamp(getDataByKey(KEY_UPGRADE_LEVEL), 0, kTopUpgradeLevel);
}

int GameData::bossModeBoss() {
    return std::clamp(getDataByKey(KEY_BOSS_MODE_BOSS), 1, kBossCount);
}

HeroNumber GameData::chosenHero() {
    return heroNamed(getStringDataByKey(KEY_HERO_NAME));
}

bool GameData::isTutorialAt(int step) {
    return getBoolDataByKey(KEY_TUTORIAL_ON) && getDataByKey(KEY_TUTORIAL_STEP) == step;
}

// The first call sets the marker before it returns false, so its caller has the only chance to
// write the defaults.
bool GameData::isHaveSaveFile() {
    if (settings().getBool(KEY_FIRST_RUN_MARKER)) return true;
    settings().setBool(KEY_FIRST_RUN_MARKER, true);
    settings().flush();
    return false;
}

bool GameData::isHaveSaveData(int key, std::string_view defaultText) {
    // A stored "0", an unset key and a text that is no number look the same here, and all are
    // overwritten.
    if (getDataByKey(key) != 0) return true;
    saveDataByKeyValue(key, defaultText);
    return false;
}

bool GameData::isHaveFloatSaveData(int key, std::string_view defaultText) {
    if (getFloatDataByKey(key) != 0) return true;
    saveDataByKeyValue(key, defaultText);
    return false;
}

std::string GameData::userSaveData(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << kBitsPerByte | byte;
        for (count += kBitsPerByte; count >= kBitsPerLetter;) {
            count -= kBitsPerLetter;
            // The alphabet has 64 letters, so the remainder keeps just the lowest six bits; older
            // bits still in `bits` do no harm.
            text += kAlphabet[(bits >> count) % kAlphabet.size()];
        }
    }
    // Left-over bits are filled with zeros on the right. "Hi" has 16 bits: two letters take 12,
    // the last 4 become a third, and one "=" makes "SGk=".
    if (count > 0) text += kAlphabet[(bits << (kBitsPerLetter - count)) % kAlphabet.size()];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string GameData::userParseData(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char letter : text) {
        const std::size_t index = kAlphabet.find(letter);
        // The padding ends the loop here too. For "SGk=" 18 bits have been read, two bytes are
        // out, and the spare 2 bits are dropped.
        if (index == std::string_view::npos) break;
        bits = bits << kBitsPerLetter | static_cast<unsigned>(index);
        count += kBitsPerLetter;
        if (count < kBitsPerByte) continue;
        count -= kBitsPerByte;
        bytes += static_cast<char>(bits >> count);
    }
    return bytes;
}

}  // namespace lw::game
