// The game as a player gets it: its launch, its pace, its memory and its longest frames.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Benchmarks.h"
#include "Figures.h"
#include "Menus.h"
#include "Player.h"
#include "Process.h"
#include "ScratchDirectory.h"
#include "Stage.h"
#include "core/Log.h"
#include "core/Step.h"
#include "data/Documents.h"
#include "data/GameData.h"
#include "services/Settings.h"
#include "ui/Button.h"

namespace lw::bench {
namespace {

using namespace game;
using playtest::Failure;
using playtest::Player;

constexpr Size kWindow{640, 960};

/// A user's data directory, with the save of a player at the last level who beats its boss in a few hits.
class Home {
public:
    Home() {
        Player player(options());
        playtest::writeSave({.level = kLevelCount, .hero = HeroNumber::Tavik, .reviveItems = 9});
        GameData::saveDataByKeyValue(KEY_HERO_NAME, nameOf(HeroNumber::Tavik));
        GameData::saveDataByKeyValue(KEY_ATTACK_LEVEL, GameData::kTopUpgradeLevel);
        GameData::saveDataByKeyValue(KEY_DAMAGE_BONUS, 10'000);
        GameData::saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 1);
        GameData::saveDataByKeyValue(KEY_BOSS_9_DIFFICULTY, 3);
        GameData::saveBoolDataByKey(KEY_BOSS_MODE_UNLOCKED, true);
    }

    playtest::Options options() const {
        return {.saveDirectory = mDirectory.path() + "/" + AppDelegate::kName, .size = kWindow};
    }

    /// SDL's dummy sound driver mixes like any other, and is there on every machine.
    Process start(std::vector<std::string> variables = {}) const {
        variables.push_back("XDG_DATA_HOME=" + mDirectory.path());
        variables.emplace_back("SDL_AUDIODRIVER=dummy");
        return {{GAME_PROGRAM, "--size", formatted("%gx%g", kWindow.width, kWindow.height)}, variables};
    }

private:
    playtest::ScratchDirectory mDirectory;
};

Process startBare() {
    return {{BARE_PROGRAM}, {}};
}

double secondsOf(const std::vector<FrameStamp>& frames) {
    return frames.back().shown - frames.front().shown;
}

/// The milliseconds from each frame to the next on one of the two clocks.
std::vector<double> gapsOf(const std::vector<FrameStamp>& frames, double FrameStamp::*clock) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < frames.size(); ++i)
        gaps.push_back((frames[i].*clock - frames[i - 1].*clock) * 1000);
    return gaps;
}

/// The game counts its seconds in steps, and logs them when it goes to the background.
double secondsAtBackground(std::istream& log) {
    constexpr std::string_view kLine = "analytics: background after ";
    for (std::string line; std::getline(log, line);) {
        if (line.starts_with(kLine)) return std::stod(line.substr(kLine.size()));
    }
    throw Failure("the game did not go to the background");
}

// The way to the last boss and through its fight.

struct Leg {
    std::string_view name;  // legs of one name are reported together
    const char* button;     // its call-back; null taps the middle of the window
    const char* until;      // the class that then comes on the stage, if any
    double seconds = 0.8;   // to stay after that; the rehearsal adds the wait
    Point click;            // the rehearsal finds it
};

constexpr std::string_view kFight = "the fight, transformed, and the coins";

std::vector<Leg> route() {
    std::vector<Leg> legs{{"main menu", nullptr, "MainMenu"},
                          {"level map", "mLevelStartControl", "LevelLayer"},
                          {"main menu again", "mBackControl", "MainMenu"},
                          {"boss mode", "mBossStartControl", "BossModeLayer"}};
    legs.insert(legs.end(), kBossCount - 1, {"boss mode", "onPageRightButton", nullptr, 0.1});
    legs.insert(legs.end(), {{"boss mode", "onBossModeStartButton", "ComplexityLayer"},
                             {"preparation", "onHardClicked", "GameStartLayer"},
                             {"loading", "mStartGameClicked", "GameLayer"},
                             {kFight, nullptr, "Boss", 3},
                             {kFight, "mRegrationClicked", "DropObjects", 2},
                             {"victory", nullptr, "BossWinLayer", 3}});
    return legs;
}

/// Plays the route on a virtual clock, to learn where its buttons are and how long each leg takes.
std::vector<Leg> rehearse(std::vector<Leg> legs) {
    constexpr double kPatience = 60;
    const Home home;
    Player player(home.options());
    for (Leg& leg : legs) {
        const Button* button = leg.button ? playtest::findButton(leg.button) : nullptr;
        if (leg.button && !button) throw Failure(formatted("the route has no button %s", leg.button));
        const Point target = button ? button->worldBox().center() : kWindow.center();
        leg.click = {target.x, kWindow.height - target.y};

        const long start = player.now();
        player.tap(target);
        if (leg.until) player.until(leg.until, kPatience);
        player.wait(leg.seconds);
        leg.seconds = static_cast<double>(player.now() - start) * kStepSeconds;
    }
    return legs;
}

/// Prints how the frames went, and returns the peak of the memory meanwhile.
double report(std::string_view name, const std::vector<FrameStamp>& frames, Process& game) {
    const double megabytes = game.takePeakMegabytes();
    printDetail(formatted("%-38s %3.0f frames a second, the longest %3.0f ms (busy %3.0f), %3.0f MB", name,
                          static_cast<double>(frames.size() - 1) / secondsOf(frames),
                          std::ranges::max(gapsOf(frames, &FrameStamp::shown)),
                          std::ranges::max(gapsOf(frames, &FrameStamp::busy)), megabytes));
    return megabytes;
}

/// Returns the peak of the memory in the fight.
double play(Process game, const std::vector<Leg>& legs) {
    report("splash", game.run(1), game);
    double peakInFight = 0;
    std::vector<FrameStamp> frames;
    for (auto leg = legs.begin(); leg != legs.end(); ++leg) {
        game.click(leg->click);
        if (!frames.empty()) frames.pop_back();  // the next run begins with it
        std::ranges::copy(game.run(leg->seconds), std::back_inserter(frames));
        if (leg + 1 != legs.end() && leg[1].name == leg->name) continue;
        const double megabytes = report(leg->name, std::exchange(frames, {}), game);
        if (leg->name == kFight) peakInFight = megabytes;
    }
    return peakInFight;
}

int coinsIn(const Home& home) {
    const Player player(home.options());
    return GameData::getDataByKey(KEY_COINS);
}

}  // namespace

void measureLaunch() {
    constexpr int kRounds = 9;
    printHeading("Launch to the first frame");
    const Home home;
    std::vector<FrameStamp> game;
    std::vector<FrameStamp> bare;
    for (int round = 0; round < kRounds; ++round) {
        game.push_back(home.start().launch());
        bare.push_back(startBare().launch());
    }
    const auto typical = [](const std::vector<FrameStamp>& launches, double FrameStamp::*clock) {
        std::vector<double> seconds;
        std::ranges::transform(launches, std::back_inserter(seconds), clock);
        return median(seconds) * 1000;
    };
    const double gameShown = typical(game, &FrameStamp::shown);
    const double bareShown = typical(bare, &FrameStamp::shown);
    printAtMost("against a bare SDL window", gameShown / bareShown, 1.5, "x");
    printDetail(formatted(
        "medians of %d: %.0f ms against %.0f ms; the main thread is busy for %.0f against %.0f", kRounds,
        gameShown, bareShown, typical(game, &FrameStamp::busy), typical(bare, &FrameStamp::busy)));
}

void measurePacing() {
    constexpr double kSeconds = 2;
    printHeading("The pace of the splash screen, on simulated displays");
    const Home home;
    for (const int rate : {30, 60, 144}) {
        Process game = home.start({formatted("%s=%d", kDisplayRateVariable, rate)});
        std::ifstream log(LOG_FILE, std::ios::ate);
        std::vector<FrameStamp> frames = game.run(kSeconds);
        std::ranges::copy(game.loseFocus(), std::back_inserter(frames));
        frames.pop_back();  // drawn in the background, without a step
        const double seconds = secondsOf(frames);
        const double stepRate = secondsAtBackground(log) * kStepsPerSecond / seconds;
        printAtMost(formatted("%d Hz: steps a second, off 60 by", rate), std::abs(stepRate - kStepsPerSecond),
                    1.5, "");
        printDetail(
            formatted("%.1f steps and %.1f frames a second; the main thread sleeps %.0f%% of the time",
                      stepRate, static_cast<double>(frames.size() - 1) / seconds,
                      100 * (1 - (frames.back().busy - frames.front().busy) / seconds)));
    }
}

void measureBossFight() {
    printHeading("From the splash screen to the victory over the last boss, with sound");
    const std::vector<Leg> legs = rehearse(route());
    const Home home;
    const int coins = coinsIn(home);
    const double peak = play(home.start(), legs);
    if (coinsIn(home) == coins) throw Failure("the game in the window did not get to the victory");

    Process bare = startBare();
    bare.run(0.5);
    const double barePeak = bare.takePeakMegabytes();
    printAtMost("peak memory in the fight, above a bare SDL window", peak - barePeak, 100, "MB");
    printDetail(formatted("%.0f MB against %.0f MB", peak, barePeak));
}

}  // namespace lw::bench
