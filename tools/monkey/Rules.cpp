/*
 * Checks the running game against a few rules that hold on whatever screen it is, and throws
 * Failure at the first one broken. The checks just look at the nodes and the battle's state, so
 * they can follow any command.
 */
#include "Rules.h"

#include <map>

#include "Player.h"
#include "Stage.h"
#include "WayHome.h"
#include "battle/GameLayer.h"
#include "data/GameConfig.h"
#include "host/Services.h"
#include "scene/Director.h"
#include "services/Package.h"

namespace lw::playtest {
namespace {

void checkNoScreenIsOpenTwice() {
    std::map<std::string, int> counts;
    for (const Node* node : allNodes()) {
        const std::string& name = classNameOf(*node);
        // Counted by class name, so different screens may be open together. The two named here are
        // matched by name because the cast need not cover them.
        const bool isScreen = dynamic_cast<const game::ScreenBaseLayer*>(node) || name == "GameIntroduce" ||
                              name == "NewbieGuide";
        if (isScreen && ++counts[name] > 1) throw Failure(name + " is open twice");
    }
}

void checkBattleWaitsOnlyUnderCover() {
    const auto* battle = find<game::GameLayer>();
    if (!battle) return;
    const Node* cover = frontOverlay();
    // The tutorial's pointers on the victory screen wake a battle in which nothing is left to happen.
    const bool isOver = isOnStage("GameWinLayer");
    if (cover && !isOver && !battle->isBattlePaused())
        throw Failure("the battle runs under " + classNameOf(*cover));
    // During a revival the battle may stand still with nothing in front.
    if (!cover && battle->isBattlePaused() && !game::gameConfig().getDuringRegration())
        throw Failure("the battle stands still for no reason");
}

}  // namespace

void checkRules() {
    if (!package().missing().empty()) throw Failure("missing: " + *package().missing().begin());
    // While screens change, the old and the new may both be there, so the checks below wait;
    // missing files are reported even then.
    if (director().isChangingScene()) return;
    checkNoScreenIsOpenTwice();
    checkBattleWaitsOnlyUnderCover();
}

}  // namespace lw::playtest
