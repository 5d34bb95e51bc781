// A real process is killed at random moments while it saves. The save must open, and hold the state either
// before or after: never something in between.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "Menus.h"
#include "Player.h"
#include "Stage.h"
#include "battle/GameLayer.h"
#include "data/GameConfig.h"
#include "services/Settings.h"
#include "support/ScratchTest.h"

namespace lw::game {
namespace {

namespace fs = std::filesystem;
using playtest::Player;
using Clock = std::chrono::steady_clock;

constexpr int kKillsPerDeed = 40;

// What prepare() does is neither timed nor cut short; the kills are aimed at what comes after it.
struct Deed {
    const char* name;
    void (*prepare)(Player&);  // null for the first run, whose deed is the launch itself
    void (*carryOut)(Player&);
};

void PrintTo(const Deed& deed, std::ostream* out) {
    *out << deed.name;
}

void openFromMainMenu(Player& player, const char* button, const char* screen) {
    playtest::writeSave({.upgradeLevel = 10});
    player.tap({320, 480});
    player.wait(1);
    player.press(button);
    player.until(screen);
    player.wait(1);
}

void openSummon(Player& player) {
    openFromMainMenu(player, "mLotteryClicked", "GetLotteryLayer");
}

// The win is already under way when this returns, which leaves the deed only the last stretch
// before GameWinLayer.
void almostWin(Player& player) {
    playtest::enterLevel(player, {.level = 2, .reviveItems = 9});
    player.wait(3);
    gameConfig().setGoldValue(123);
    gamelayer->gameWin();
    player.wait(4);
}

constexpr Deed kDeeds[] = {
    {"FirstRun", nullptr, [](Player&) {}},
    {"Purchase", [](Player& player) { openFromMainMenu(player, "mStrengtenControl", "HeroUpgradeLayer"); },
     [](Player& player) { player.press("upgradeClicked"); }},
    {"Summon", openSummon, [](Player& player) { player.press("mFreePrizeCliced"); }},
    {"FiveDraw", openSummon, [](Player& player) { player.press("mSuperPrizeClicked"); }},
    {"Victory", almostWin, [](Player& player) { player.until("GameWinLayer"); }},
};

class Kill : public ScratchTest, public testing::WithParamInterface<Deed> {
protected:
    using Save = std::vector<std::string>;

    fs::path directory() const { return mDirectory / "save"; }

    // Opens the file anew and lists the marker and the value of each key as text, in key order, so
    // that two states compare with a plain ==. A flag becomes "0" or "1".
    Save readSave() const {
        const Settings store(directory() / Settings::kFileName);
        Save save{store.getBool(KEY_FIRST_RUN_MARKER) ? "marked" : "unmarked"};
        for (int key = 0; key < kSaveKeyCount; ++key) {
            const std::string& name = GameData::keyText(key);
            save.push_back(store.holdsBool(name) ? std::to_string(store.getBool(name))
                                                 : store.getString(name));
        }
        return save;
    }

    // The directory is emptied first, so that each round starts from the same state. Without a
    // prepare(), beforeDeed() has to run ahead of the Player, whose construction is then the deed.
    void play(const std::function<void()>& beforeDeed, const std::function<void()>& afterDeed) const {
        fs::remove_all(directory());
        if (!GetParam().prepare) beforeDeed();
        Player player({.saveDirectory = directory()});
        if (GetParam().prepare) {
            GetParam().prepare(player);
            beforeDeed();
        }
        GetParam().carryOut(player);
        afterDeed();
    }

    // The child stops itself right before the deed, so the time it took to get there does not
    // count towards `intoDeed`. If it finishes the deed early, it sits in pause() until the kill
    // and never returns into the test.
    void playAndKill(Clock::duration intoDeed) const {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) play([] { raise(SIGSTOP); }, pause);

        int status = 0;
        // WUNTRACED makes this return for a child that has stopped, not only for one that has
        // ended.
        waitpid(game, &status, WUNTRACED);
        ASSERT_TRUE(WIFSTOPPED(status));
        kill(game, SIGCONT);
        std::this_thread::sleep_for(intoDeed);
        kill(game, SIGKILL);
        // Once the child is collected, it can no longer write, and the save may be read.
        waitpid(game, &status, 0);
    }
};

TEST_P(Kill, LeavesTheDeedWholeOrUndone) {
    Save before;
    Save after;
    Clock::time_point start;
    Clock::duration length{};
    // One run in this process, without a kill, yields the two states that are allowed and a first
    // guess at the moment to strike.
    play(
        [&] {
            before = readSave();
            start = Clock::now();
        },
        [&] {
            length = Clock::now() - start;
            after = readSave();
        });
    // If the deed changed nothing, every kill would pass.
    ASSERT_NE(before, after);

    // The moment creeps towards the commit from whichever side it fell on, and then scatters around it.
    std::minstd_rand chance;
    // After a kill at 100 ms that came too late, a factor of 1.25 makes the next one strike at 80
    // ms; had it come too early, at 125 ms.
    std::uniform_real_distribution<> creep(1, 1.3);
    int whole = 0;
    for (int round = 0; round < kKillsPerDeed; ++round) {
        // An ASSERT inside playAndKill() only leaves that function, so its failure has to be
        // passed on here.
        ASSERT_NO_FATAL_FAILURE(playAndKill(length));
        const Save left = readSave();
        ASSERT_THAT(left, testing::AnyOf(before, after));
        ASSERT_FALSE(fs::exists(directory() / (std::string(Settings::kFileName) + ".damaged")));
        whole += left == after;
        length = std::chrono::duration_cast<Clock::duration>(left == after ? length / creep(chance)
                                                                           : length * creep(chance));
    }
    std::cout << whole << " of " << kKillsPerDeed << " kills came after the commit\n";
}

INSTANTIATE_TEST_SUITE_P(Deeds, Kill, testing::ValuesIn(kDeeds));

}  // namespace
}  // namespace lw::game
