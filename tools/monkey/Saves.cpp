/*
 * Builds each starting save as a list of "set" commands closed by a restart. Consistent progress
 * comes first, and for a damaged save junk values then go over it, so a later command for the same
 * key is the one that stands. The random choices are drawn from the caller's dice, which makes the
 * order of the draws part of the result.
 */
#include "Saves.h"

#include "core/Log.h"
#include "data/Documents.h"
#include "data/GameData.h"
#include "data/TutorialSteps.h"

namespace lw::playtest {
namespace {

using namespace game;

constexpr const char* kJunk[] = {"",     "-1",   "0",          "1",           "2",    "7",           "24",
                                 "37",   "51",   "2147483647", "-2147483648", "1e30", "99999999999", "nan",
                                 "-9.5", "true", "false",      "BOSS",        "%s%n", "灯"};
constexpr int kMostDamagedKeys = 40;

class SaveWriter {
public:
    // Text lands here: a const char* matches the template exactly, whereas it would need a
    // conversion to reach the bool overload.
    template <class Value>
    void set(int key, const Value& value) {
        commands.push_back(formatted("set %d %s", key, value));
    }
    void set(int key, int number) { set(key, std::to_string(number)); }
    void set(int key, bool on) { set(key, on ? "true" : "false"); }

    std::vector<std::string> commands;
};

void writeProgress(SaveWriter& save, Dice& dice, int cleared) {
    const bool isFinished = cleared == kLevelCount;
    save.set(KEY_TUTORIAL_ON, false);
    save.set(KEY_TUTORIAL_STEP, int{tutorial::kFinished});
    save.set(KEY_GUIDE_STAGE, tutorial::kGiftBeforeLevel3 + 1);
    save.set(KEY_LEVELS_CLEARED, cleared);
    save.set(KEY_CURRENT_LEVEL, cleared);
    save.set(KEY_ALL_BOSSES_OPEN, isFinished);
    save.set(KEY_BOSS_MODE_UNLOCKED, isFinished);

    // A finished save draws from the number of cleared levels upwards, any other from 0.
    const int upgrades = dice.between(isFinished ? cleared : 0, GameData::kTopUpgradeLevel);
    save.set(KEY_UPGRADE_LEVEL, upgrades);
    save.set(KEY_ATTACK_LEVEL, upgrades);
    save.set(KEY_COINS, dice.below(200'000));
    save.set(KEY_TRANSFORM_ITEMS, dice.below(30));
    save.set(KEY_REVIVE_ITEMS, dice.below(8));
    save.set(KEY_FREE_DRAWS, dice.below(3));

    const HeroIdentity hero = dice.oneOf(kHeroes);
    save.set(KEY_HERO_NAME, hero.name);
    for (const HeroIdentity& other : kHeroes) {
        if (isFinished || other.number == hero.number) save.set(ownedKeyOf(other.number), true);
    }
}

void damage(SaveWriter& save, Dice& dice) {
    // The same key may be drawn twice, so fewer distinct keys than this can end up damaged.
    for (int left = dice.between(1, kMostDamagedKeys); left > 0; --left) {
        const int key = dice.below(kSaveKeyCount);
        save.set(key, dice.oneOf(kJunk));
    }
    if (!dice.oneIn(2)) return;
    // A tutorial that is out of step with the rest.
    save.set(KEY_TUTORIAL_ON, true);
    // Set after the junk, so these three keys hold plausible values even if they were damaged
    // above.
    save.set(KEY_TUTORIAL_STEP, dice.between(tutorial::kWelcomeText, tutorial::kPointAtLastStart));
    save.set(KEY_GUIDE_STAGE, dice.between(tutorial::kGiftAfterLevel1, tutorial::kGiftBeforeLevel3));
}

}  // namespace

std::vector<std::string> commandsForSave(SaveKind kind, Dice& dice) {
    SaveWriter save;
    if (kind == SaveKind::Fresh) return {};
    // A damaged save starts out as a mid-game one, with at least one level still to clear.
    writeProgress(save, dice, kind == SaveKind::Finished ? kLevelCount : dice.between(1, kLevelCount - 1));
    if (kind == SaveKind::Damaged) damage(save, dice);
    save.commands.emplace_back("restart");
    return save.commands;
}

}  // namespace lw::playtest
