#include "enemies/SpecialLine.h"

#include "actions/Actions.h"
#include "battle/GameLayer.h"
#include "data/Globals.h"
#include "enemies/Boss.h"
#include "enemies/Grid.h"

namespace lw::game {

namespace {

constexpr float kArrivalPauseSeconds = 0.5f;
constexpr float kReturnSeconds = 1;

Point cellOf(const BossRouteConfig& waypoint) {
    return {static_cast<float>(waypoint.x), static_cast<float>(waypoint.y)};
}

}  // namespace

void SpecialLine::comeOnStage(const std::string& routeKey) {
    const std::vector<BossRouteConfig> waypoints = rowsOf(gamelayer->mBossRouteConfigVector, routeKey);
    std::vector<Action*> legs;
    if (!waypoints.empty()) {
        mOwner.setPosition(bossPoint(cellOf(waypoints.front())));
        legs = legsThrough(std::span(waypoints).subspan(1));
    }
    replaceMovement(sequence(sequence(legs), call(&mOwner, &Boss::bossStandBy), delay(kArrivalPauseSeconds),
                             call(&mOwner, &Boss::loadingBeforeBoss_dialog)));
}

void SpecialLine::startMovement(const std::string& routeKey) {
    replaceMovement(
        repeatForever(sequence(legsThrough(rowsOf(gamelayer->mBossRouteConfigVector, routeKey)))));
}

void SpecialLine::bGoToStartingPoint(Point cell) {
    replaceMovement(moveTo(kReturnSeconds, bossPoint(cell)));
}

/// Beyond an edge, the boss's picture just touches it.
Point SpecialLine::bossPoint(Point cell) const {
    return kFineGrid.place(cell, mOwner.body().contentSize(), 0.5f);
}

std::vector<Action*> SpecialLine::legsThrough(std::span<const BossRouteConfig> waypoints) const {
    std::vector<Action*> legs;
    for (const BossRouteConfig& waypoint : waypoints) {
        legs.push_back(moveTo(static_cast<float>(waypoint.duration), bossPoint(cellOf(waypoint))));
    }
    return legs;
}

void SpecialLine::replaceMovement(Action* movement) {
    mOwner.stopAction(mRouteAction);
    mRouteAction = mOwner.runAction(movement);
}

}  // namespace lw::game
