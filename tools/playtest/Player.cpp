/*
 * Runs the game in steps and turns a player's actions into input events. An action hands its event
 * to the input service and then, through afterEvent(), runs one step so that the game can respond.
 * launch() builds a new engine on the same save directory, while the step count, the recorded
 * sounds and events, the window and the renderer live on. Whoever relaunches destroys the old
 * engine first, because assignment alone would build the new one beside it.
 */
#include "Player.h"

#include <filesystem>

#include "ScratchDirectory.h"
#include "Stage.h"
#include "audio/Audio.h"
#include "core/Log.h"
#include "core/Step.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "host/Engine.h"
#include "host/Services.h"
#include "host/Window.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "services/Analytics.h"
#include "services/Package.h"
#include "services/Settings.h"
#include "ui/Button.h"

namespace lw::playtest {
namespace {

namespace fs = std::filesystem;

// The summon screen seeds its chance from the clock, so each seed gets a day of its own.
constexpr std::time_t kFirstDay = 1'767'268'800;  // noon on 1 January 2026
constexpr std::time_t kSecondsPerDay = 86'400;
// Seeds wrap here: 1 and 10'001 get the same day, though the engine still receives the full seed.
constexpr std::uint64_t kDistinctDays = 10'000;

int wholeSteps(double seconds) {
    return seconds > 0 ? stepsIn(seconds) : 0;
}

}  // namespace

Player::Player(Options options) : mOptions(std::move(options)) {
    if (mOptions.saveDirectory.empty()) {
        // The path goes into the options, so that each later launch finds the same save.
        mScratch = std::make_unique<ScratchDirectory>();
        mOptions.saveDirectory = mScratch->path();
    }
    launch();
}

// Members go in reverse order of declaration: the engine ends first, while the game object and the
// save still exist, and the scratch directory goes after it.
Player::~Player() = default;

void Player::launch() {
    // As in a new process.
    game::gameConfig() = {};
    game::winSize = {};

    mEngine = std::make_unique<Engine>(EngineOptions{
        .packageRoot = Package::findRoot(game::AppDelegate::kName),
        .settingsFile = fs::path(mOptions.saveDirectory) / Settings::kFileName,
        .frameSize = mOptions.size,
        .seed = mOptions.seed,
        .fixedClock = kFirstDay + static_cast<std::time_t>(mOptions.seed % kDistinctDays) * kSecondsPerDay});
    // Set before the launch, so that what the game plays or reports while starting is recorded
    // too.
    audio().onEffect = [this](const std::string& file) { mSounds.push_back(file); };
    analytics().onLevelEvent = [this](const std::string& event) { mAnalytics.push_back(event); };
    if (!mEngine->launch(mGame)) throw Failure("the game could not start");
}

void Player::restart() {
    mEngine.reset();
    launch();
}

void Player::relaunchAfterKill() {
    // A quitting game still saves what its screens store as they close; a killed one does not.
    const fs::path save = mOptions.saveDirectory;
    const fs::path left = save.string() + ".left";
    // A copy left by an interrupted run would make the copying below throw on files that already
    // exist.
    fs::remove_all(left);
    fs::copy(save, left, fs::copy_options::recursive);
    mEngine.reset();
    fs::remove_all(save);
    fs::rename(left, save);
    launch();
}

void Player::step(int count) {
    for (; count > 0; --count, ++mSteps) mEngine->step();
}

void Player::wait(double seconds) {
    step(wholeSteps(seconds));
}

bool Player::waitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and after the last: two steps allow three
    // tests, and zero seconds allow one.
    for (int left = wholeSteps(seconds); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

void Player::until(const std::string& className, double seconds) {
    if (waitFor([&] { return !director().isChangingScene() && isOnStage(className); }, seconds)) return;
    throw Failure(formatted("no %s within %g s", className, seconds));
}

void Player::touchDown(Point location) {
    input().touchDown(location);
    afterEvent();
}

void Player::touchMove(Point location) {
    input().touchMove(location);
    afterEvent();
}

void Player::touchUp(Point location) {
    input().touchUp(location);
    afterEvent();
}

void Player::tap(Point location) {
    touchDown(location);
    touchUp(location);
}

void Player::drag(Point from, Point to) {
    constexpr int kMoves = 20;
    constexpr int kRestSteps = 10;
    touchDown(from);
    // Counting from 1 skips the point already touched, and move 10 is halfway. With the touches
    // and the rest, a drag takes 1 + 20 + 10 + 1 = 32 steps.
    for (int move = 1; move <= kMoves; ++move) touchMove(mix(from, to, static_cast<float>(move) / kMoves));
    step(kRestSteps);
    touchUp(to);
}

void Player::press(const std::string& callback) {
    const Button* button = findButton(callback);
    if (!button) throw Failure(formatted("no visible button %s inside the window", callback));
    tap(button->worldBox().center());
}

void Player::pressKey(Key key) {
    input().pressKey(key);
    afterEvent();
}

void Player::background() {
    mEngine->enterBackground();
    afterEvent();
}

void Player::foreground() {
    mEngine->enterForeground();
    afterEvent();
}

void Player::together(const std::function<void()>& input) {
    mIsTimeHeld = true;
    try {
        input();
    } catch (...) {
        // Otherwise a failed command would leave time held, and later events would no longer run
        // their step.
        mIsTimeHeld = false;
        throw;
    }
    mIsTimeHeld = false;
    step();
}

void Player::afterEvent() {
    // Only this step is held back inside together(); a direct step() or wait() still runs.
    if (!mIsTimeHeld) step();
}

Renderer& Player::draw() {
    if (!mRenderer) {
        mWindow = std::make_unique<Window>(Window::Kind::Invisible, "playtest", mOptions.size);
        mRenderer = std::make_unique<Renderer>(*mWindow);
    }
    mEngine->draw(*mRenderer);
    return *mRenderer;
}

void Player::shot(const std::string& pngFile) {
    if (!draw().savePng(pngFile)) throw Failure(formatted("cannot write %s", pngFile));
}

}  // namespace lw::playtest
