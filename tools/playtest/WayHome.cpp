/*
 * Finds the way home by repeating one step: wait, look for the overlay drawn last, and tap
 * whatever leaves it, or the scene itself if there is none. No path is remembered, so each step
 * depends only on what is on the stage at that moment. Once the main menu has stayed bare for
 * several looks in a row, a dialog is opened by button and another by the back key, and each must
 * close again.
 */
#include "WayHome.h"

#include <algorithm>

#include "Player.h"
#include "Stage.h"
#include "host/Services.h"
#include "menus/NewbieGuide.h"
#include "scene/Director.h"
#include "ui/Button.h"

namespace lw::playtest {
namespace {

constexpr double kPause = 0.5;  // seconds between two moves
// With kPause between them, these moves add up to about 120 seconds before goHome() gives up.
constexpr int kMostMoves = 240;

constexpr std::string_view kOverlays[] = {
    "BossWinLayer", "BuyDialogLayer",  "CloseLayer", "ComplexityLayer", "GameIntroduce", "GameReviveScene",
    "GameWinLayer", "GetLotteryLayer", "GuideLayer", "NewbieGuide",     "PauseLayer",    "SettingLayer"};

/// The call-backs of the buttons that lead homewards.
constexpr std::string_view kWaysOut[] = {"mBackClicked",        "mBackControl",         "mBackLevelClicked",
                                         "mBossWinbackClicked", "mBuyCancleClicked",    "mCancleClicked",
                                         "mCloseControl",       "mGetAwardsClicked",    "mGetLotteryClicked",
                                         "mPauseClicked",       "mReviveCancleClicked", "onCloseClicked",
                                         "onGuiderSureClicked", "onLotteryBackClicked"};

template <class Names>
bool isAmong(const Names& names, std::string_view name) {
    return std::ranges::find(names, name) != std::end(names);
}

void leave(Player& player, Node& front) {
    if (const auto* pointer = dynamic_cast<game::NewbieGuide*>(&front))
        return player.tap(pointer->clickScope().center());
    if (classNameOf(front) == "GameIntroduce" || isOnStage("SplashLayer"))
        return player.tap(director().winSize().center());
    // Takes the first match in drawing order. If there is none nothing is tapped, and goHome()
    // looks again after its next pause.
    for (const Button* button : findAll<Button>(visibleNodes(front))) {
        if (button->isEnabled() && isAmong(kWaysOut, button->callbackName()))
            return player.tap(button->worldBox().center());
    }
}

void dismiss(Player& player, const std::string& dialog) {
    player.until(dialog, 1);
    player.wait(kPause);
    leave(player, *frontOverlay());
    // Any overlay still in front counts as a failure, not just the dialog named.
    if (frontOverlay()) throw Failure(dialog + " does not close");
}

}  // namespace

Node* frontOverlay() {
    const std::vector<Node*> nodes = visibleNodes();
    // Searched from the end, where the nodes drawn last are. Names must match exactly, so a
    // subclass needs its own entry in kOverlays.
    const auto front = std::find_if(nodes.rbegin(), nodes.rend(),
                                    [](const Node* node) { return isAmong(kOverlays, classNameOf(*node)); });
    return front == nodes.rend() ? nullptr : *front;
}

void goHome(Player& player) {
    constexpr int kSettlingMoves = 4;  // a menu that is being left has gone by then
    player.foreground();
    for (int moves = 0, atHome = 0; atHome < kSettlingMoves; ++moves) {
        player.wait(kPause);
        Node* overlay = frontOverlay();
        if (moves == kMostMoves)
            throw Failure("no way to the main menu from " +
                          (overlay ? classNameOf(*overlay) : "a bare screen"));
        // An overlay, or a stage without the menu, sets the count back to 0: after three good
        // looks and one bad, four more are needed.
        atHome = !overlay && isOnStage("MainMenu") ? atHome + 1 : 0;
        leave(player, overlay ? *overlay : *director().runningScene());
    }

    player.press("onSettingControl");
    dismiss(player, "SettingLayer");
    player.pressKey(Key::Back);
    dismiss(player, "CloseLayer");
}

}  // namespace lw::playtest
