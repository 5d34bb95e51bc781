// Launches the real game with its real package, on a virtual clock, without a window or a sound device,
// and does what a player can do. Whatever cannot be done throws Failure.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Geometry.h"
#include "input/Input.h"
#include "shell/AppDelegate.h"

namespace lw {
class Engine;
class Renderer;
class Window;
}  // namespace lw

namespace lw::playtest {

class ScratchDirectory;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::uint64_t seed = 1;
    std::string saveDirectory;  // empty: a fresh save that is thrown away
    Size size{640, 960};
};

class Player {
public:
    /// Returns with the splash screen entered.
    explicit Player(Options options = {});
    ~Player();

    /// Quits, and launches the game again on the same save.
    void restart();
    /// Ends the game as a kill would, keeping only what it has saved by the end of the last step, and
    /// launches it again on that.
    void relaunchAfterKill();

    // Time, in seconds of the game.

    /// Steps run so far.
    long now() const { return mSteps; }
    void step(int count = 1);
    void wait(double seconds);
    /// Runs until `condition` holds. False if it does not within `seconds`.
    bool waitFor(const std::function<bool()>& condition, double seconds);
    /// Runs until a node of that class is on the stage and no fade is running.
    void until(const std::string& className, double seconds = 10);

    // Input. Each event is followed by one step.

    void touchDown(Point location);
    void touchMove(Point location);
    void touchUp(Point location);
    void tap(Point location);
    /// Down, an even movement of a third of a second, a moment's rest, and up.
    void drag(Point from, Point to);
    /// Taps the centre of the visible button with this layout call-back.
    void press(const std::string& callback);
    void pressKey(Key key);
    void background();
    void foreground();
    /// The events of `input` all arrive between two steps, as they do after a slow frame.
    void together(const std::function<void()>& input);

    // Looking.

    /// Draws the stage with the game's own renderer, which the first call makes.
    Renderer& draw();
    void shot(const std::string& pngFile);
    /// The effects played, and the level events reported, since they were last taken.
    std::vector<std::string> takeSounds() { return std::exchange(mSounds, {}); }
    std::vector<std::string> takeAnalytics() { return std::exchange(mAnalytics, {}); }

private:
    void launch();
    void afterEvent();

    Options mOptions;
    long mSteps = 0;
    bool mIsTimeHeld = false;
    std::vector<std::string> mSounds;
    std::vector<std::string> mAnalytics;
    std::unique_ptr<ScratchDirectory> mScratch;
    std::unique_ptr<Window> mWindow;
    std::unique_ptr<Renderer> mRenderer;
    game::AppDelegate mGame;
    std::unique_ptr<Engine> mEngine;
};

}  // namespace lw::playtest
