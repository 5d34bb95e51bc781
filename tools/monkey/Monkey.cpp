#include "Monkey.h"

#include <algorithm>
#include <tuple>

#include "Rules.h"
#include "Stage.h"
#include "WayHome.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "core/Log.h"
#include "core/Step.h"
#include "data/GameConfig.h"
#include "enemies/Boss.h"
#include "host/Services.h"
#include "menus/NewbieGuide.h"
#include "scene/Director.h"
#include "shell/Pictures.h"

namespace lw::playtest {
namespace {

constexpr Size kWindows[] = {{640, 960}, {640, 1136}, {640, 1420}};

/// The buttons that lead to a battle, or back into one. Chance alone would seldom get that far.
constexpr std::string_view kWaysIn[] = {"mLevelStartControl", "mBossStartControl",     "onLevelClicked",
                                        "onPageRightButton",  "onBossModeStartButton", "onEasyClicked",
                                        "mStartGameClicked",  "mPauseContinueClicked"};

Size windowFor(std::uint64_t seed) {
    return kWindows[seed % std::size(kWindows)];
}

std::string wordsFor(Point place) {
    return formatted("%.0f %.0f", place.x, place.y);
}

std::string waitFor(int steps) {
    return formatted("wait %.3f", (steps - 0.5) * kStepSeconds);
}

std::vector<Button*> buttonsInFront() {
    Node* overlay = frontOverlay();
    std::vector<Button*> buttons = findAll<Button>(overlay ? visibleNodes(*overlay) : visibleNodes());
    std::erase_if(buttons, [](const Button* button) {
        return !Rect::of(director().winSize()).contains(button->worldBox().center());
    });
    return buttons;
}

bool isFighting() {
    return find<game::GameLayer>() && !frontOverlay();
}

/// Without what stays of the dialogs that have been open: their pictures in the caches, and their empty
/// containers, which go with the screen.
std::size_t countObjectsInUse() {
    director().purgeCachedData();
    game::dropAllPictures();
    Ref::drainAutoreleased();
    const auto isEmpty = [](const Scene* container) { return container->children().empty(); };
    return Ref::liveCount() - std::ranges::count_if(findAll<Scene>(), isEmpty);
}

/// Changes in the step of a hit, a death, a win, a cut-in, a dialogue, a boss's turn or a new screen.
auto situation() {
    using namespace game;
    return std::tuple(director().runningScene(), director().isChangingScene(), frontOverlay(), mHero.get(),
                      gameConfig().getHeroHpValue(), gameConfig().getIsRegration(),
                      gameConfig().getDuringRegration(), gamelayer && gamelayer->isWon(), mBoss.get(),
                      mBoss && mBoss->isHpOut(), mBoss && mBoss->getIsSuspendedPhase(),
                      isOnStage("TalkTonpc"));
}

}  // namespace

const Monkey::Habit Monkey::kHabits[] = {
    {&Monkey::poke, 100, 60},       {&Monkey::pressButton, 250, 60}, {&Monkey::pressForward, 200, 0},
    {&Monkey::drag, 50, 60},        {&Monkey::flurry, 60, 30},       {&Monkey::idle, 200, 60},
    {&Monkey::ambush, 40, 200},     {&Monkey::fly, 0, 200},          {&Monkey::fightToTheEnd, 0, 10},
    {&Monkey::switchAway, 15, 25},  {&Monkey::draw, 3, 6},           {&Monkey::restart, 3, 2},
    {&Monkey::checkForLeaks, 4, 2},
};

Monkey::Monkey(std::uint64_t seed, std::ostream& transcript)
    : mSaveKind(static_cast<SaveKind>(seed % kSaveKinds)),
      mDice(seed),
      mPlayer({.seed = seed, .size = windowFor(seed)}),
      mScript(mPlayer, {}),
      mTranscript(transcript) {
    mTranscript << formatted("# playtest --seed %d --size %gx%g\n", seed, windowFor(seed).width,
                             windowFor(seed).height);
    for (const std::string& command : commandsForSave(mSaveKind, mDice)) perform(command);
}

void Monkey::play(double seconds) {
    while (mPlayer.now() * kStepSeconds < seconds) doSomething();
    checkForLeaks();
}

void Monkey::perform(const std::string& command) {
    mTranscript << command << std::endl;
    mScript.perform(command);
    checkRules();
    if (director().hasEnded()) restart();
}

void Monkey::doSomething() {
    const auto weight = isFighting() ? &Habit::inBattle : &Habit::inMenus;
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.*weight;
    int roll = mDice.below(total);
    (this->*std::ranges::find_if(kHabits, [&](const Habit& habit) {
                return (roll -= habit.*weight) < 0;
            })->act)();
}

void Monkey::pressForward() {
    std::vector<Button*> buttons = buttonsInFront();
    std::erase_if(buttons, [](const Button* button) {
        return std::ranges::none_of(kWaysIn,
                                    [button](auto way) { return button->callbackName().starts_with(way); });
    });
    if (buttons.empty()) return pressButton();
    perform("tap " + wordsFor(mDice.oneOf(buttons)->worldBox().center()));
}

void Monkey::drag() {
    const std::string from = mDice.oneIn(3) ? placeOfAnyButton() : anyPlace();
    perform("drag " + from + " " + anyPlace());
}

/// Several events in one step, often the same one again.
void Monkey::flurry() {
    std::string event = anyEvent();
    std::string command = "together " + event;
    for (int more = mDice.between(1, 3); more > 0; --more) {
        if (!mDice.oneIn(3)) event = anyEvent();
        command += "; " + event;
    }
    perform(command);
}

void Monkey::idle() {
    perform(waitFor(mDice.between(1, mDice.oneIn(4) ? 3 * kStepsPerSecond : kStepsPerSecond / 2)));
}

/// Lies in wait, and strikes in the very step in which something has happened. A finger may be down already.
void Monkey::ambush() {
    const std::string held = mDice.oneIn(3) ? placeOfAnyButton() : "";
    if (!held.empty()) perform("touch down " + held);

    const auto before = situation();
    const long start = mPlayer.now();
    mPlayer.step();
    mPlayer.waitFor([&] { return situation() != before; }, isFighting() ? 6 : 1);
    mTranscript << waitFor(static_cast<int>(mPlayer.now() - start)) << '\n';

    if (!held.empty()) return perform("touch up " + held);
    (this->*mDice.oneOf(std::array{&Monkey::poke, &Monkey::flurry, &Monkey::switchAway}))();
}

void Monkey::fly() {
    perform(formatted("pilot %d", mDice.between(1, 12)));
}

/// No battle lasts for ever, whatever was done to it, unless a damaged save has disarmed the hero.
void Monkey::fightToTheEnd() {
    if (mSaveKind == SaveKind::Damaged) return fly();
    perform("pilot 1800");
    if (isFighting()) throw Failure("the battle does not end");
}

void Monkey::switchAway() {
    perform("background");
    if (mDice.oneIn(3)) poke();
    perform("foreground");
}

/// The main menu must be within reach, and hold no more objects than it does after a fresh launch.
void Monkey::checkForLeaks() {
    perform("home");
    const std::size_t objects = countObjectsInUse();
    restart();
    perform("home");
    if (const std::size_t fresh = countObjectsInUse(); objects != fresh)
        throw Failure(formatted("the main menu held %d objects, and %d after a restart", objects, fresh));
}

std::string Monkey::anyEvent() {
    switch (mDice.below(12)) {
        case 0:
        case 1: return "key back";
        case 2: return mDice.oneIn(4) ? "key menu" : "touch move " + anyPlace();
        case 3: return "touch down " + placeOfAnyButton();
        case 4: return "touch up " + placeOfAnyButton();
        case 5:
        case 6: return "tap " + anyPlace();
        default: return "tap " + placeOfAnyButton();
    }
}

/// A mouse that is held goes on reporting from outside the window.
std::string Monkey::anyPlace() {
    constexpr int kBeyond = 20;
    const Size window = director().winSize();
    const int x = mDice.between(-kBeyond, static_cast<int>(window.width) + kBeyond);
    return formatted("%d %d", x, mDice.between(-kBeyond, static_cast<int>(window.height) + kBeyond));
}

/// Mostly one in front or what a pointer asks for, and sometimes one that is covered.
std::string Monkey::placeOfAnyButton() {
    const bool ignoresCover = mDice.oneIn(5);
    if (const auto* pointer = find<game::NewbieGuide>(); pointer && !ignoresCover)
        return wordsFor(pointer->clickScope().center());
    const std::vector<Button*> buttons = ignoresCover ? findAll<Button>(visibleNodes()) : buttonsInFront();
    return buttons.empty() ? anyPlace() : wordsFor(mDice.oneOf(buttons)->worldBox().center());
}

}  // namespace lw::playtest
