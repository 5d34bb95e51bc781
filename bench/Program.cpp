// The game as a player gets it: its launch, its pace, its memory and its longest frames.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>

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

/// A user's data directory, with the save of a player at the last level who kills with a hit and survives
/// all.
class Home {
public:
    Home() {
        constexpr HeroNumber kHero = HeroNumber::Kestrin;  // his sheet is the largest
        constexpr int kPlenty = 999;
        Player player(options());
        playtest::writeSave({.level = kLevelCount, .hero = kHero});
        GameData::saveDataByKeyValue(KEY_HERO_NAME, nameOf(kHero));
        GameData::saveDataByKeyValue(KEY_ATTACK_LEVEL, GameData::kTopUpgradeLevel);
        for (const SaveKey key : {KEY_DAMAGE_BONUS, KEY_HP_BONUS, KEY_TRANSFORM_ITEMS})
            GameData::saveDataByKeyValue(key, kPlenty);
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

/// Reads on to the next line with this beginning, and returns the rest of it.
std::optional<std::string> findLine(std::istream& log, std::string_view beginning) {
    log.clear();
    for (std::string line; std::getline(log, line);) {
        if (line.starts_with(beginning)) return line.substr(beginning.size());
    }
    return std::nullopt;
}

/// The game counts its seconds in steps, and logs them when it goes to the background.
double secondsAtBackground(std::istream& log) {
    if (const auto seconds = findLine(log, "analytics: background after ")) return std::stod(*seconds);
    throw Failure("the game did not go to the background");
}

// The way to the last level and through it. No battle loads more: every monster sheet, a boss and a dialogue.

struct Leg {
    std::string_view name;
    const char* button;    // its call-back; null taps the middle of the window
    const char* until;     // the class that then comes on the stage, if any
    double seconds = 0.8;  // to stay after that; the rehearsal adds the wait
    Point click;           // the rehearsal finds it
};

/// The last leg is a transformation, which is repeated until the level is won.
std::vector<Leg> route() {
    return {{"main menu", nullptr, "MainMenu"},
            {"boss mode", "mBossStartControl", "BossModeLayer"},
            {"main menu again", "mBackControl", "MainMenu"},
            {"level map", "mLevelStartControl", "LevelLayer"},
            {"preparation", "onLevelClicked36", "GameStartLayer"},
            {"loading, and the hero's entry", "mStartGameClicked", "GameLayer", 4},
            {"the level, its boss and the coins", "mRegrationClicked", nullptr, 0.1}};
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

void report(std::string_view name, const std::vector<FrameStamp>& frames, double megabytes) {
    printDetail(formatted("%-38s %3.0f frames a second, the longest %3.0f ms (busy %3.0f), %3.0f MB", name,
                          static_cast<double>(frames.size() - 1) / secondsOf(frames),
                          std::ranges::max(gapsOf(frames, &FrameStamp::shown)),
                          std::ranges::max(gapsOf(frames, &FrameStamp::busy)), megabytes));
}

/// Returns the peak of the memory in the battle.
double fight(Process& game, const Leg& leg) {
    constexpr double kPatience = 300;
    std::ifstream log(LOG_FILE, std::ios::ate);
    std::vector<FrameStamp> frames = game.run(0);
    double peak = 0;
    for (;;) {
        game.click(leg.click);
        const std::vector<FrameStamp> latest = game.run(leg.seconds);
        if (findLine(log, "analytics: finish")) break;  // the victory screen has been opening meanwhile
        frames.insert(frames.end(), latest.begin() + 1, latest.end());
        peak = std::max(peak, game.takePeakMegabytes());
        if (secondsOf(frames) > kPatience) throw Failure("the game in the window did not get to the victory");
    }
    report(leg.name, frames, peak);
    return peak;
}

/// Returns the peak of the memory in the battle.
double play(Process game, std::span<const Leg> legs) {
    const auto watch = [&game](std::string_view name, double seconds) {
        const std::vector<FrameStamp> frames = game.run(seconds);
        report(name, frames, game.takePeakMegabytes());
    };
    watch("splash", 1);
    for (const Leg& leg : legs.first(legs.size() - 1)) {
        game.click(leg.click);
        watch(leg.name, leg.seconds);
    }
    const double peak = fight(game, legs.back());
    watch("victory", 3);
    return peak;
}

}  // namespace

void measureLaunch() {
    constexpr int kRounds = 15;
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
    printHeading("From the splash screen to the victory in the last level, with sound");
    const std::vector<Leg> legs = rehearse(route());
    const Home home;
    const double peak = play(home.start(), legs);

    Process bare = startBare();
    bare.run(0.5);
    const double barePeak = bare.takePeakMegabytes();
    printAtMost("peak memory in the fight, above a bare SDL window", peak - barePeak, 100, "MB");
    printDetail(formatted("%.0f MB against %.0f MB", peak, barePeak));
}

}  // namespace lw::bench
