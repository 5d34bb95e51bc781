/*
 * Turns route rows into chains of moves for the boss and keeps hold of the one now running, so
 * that a new movement first stops the old. The entrance also carries the calls that make the boss
 * stand by and open its dialogue.
 */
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
        // The first waypoint is the place of entry, so its duration is not used. The check for an
        // empty route also guards subspan(1), which needs at least one element; without waypoints
        // the boss stays put and the dialogue still follows.
        mOwner.setPosition(bossPoint(cellOf(waypoints.front())));
        legs = legsThrough(std::span(waypoints).subspan(1));
    }
    // The calls are steps of the movement itself: stopping it during the entrance would also drop
    // the dialogue.
    replaceMovement(sequence(sequence(legs), call(this, &SpecialLine::bBossStandby),
                             delay(kArrivalPauseSeconds), call(this, &SpecialLine::bossStartDialogue)));
}

void SpecialLine::bBossStandby() {
    mOwner.bossStandBy();
}

void SpecialLine::bossStartDialogue() {
    mOwner.loadingBeforeBoss_dialog();
}

void SpecialLine::startMovement(const std::string& routeKey) {
    replaceMovement(
        repeatForever(sequence(legsThrough(rowsOf(gamelayer->mBossRouteConfigVector, routeKey)))));
}

void SpecialLine::bGoToStartingPoint(Point cell) {
    replaceMovement(moveTo(kReturnSeconds, bossPoint(cell)));
}

void SpecialLine::bStopMovement() {
    mOwner.stopAction(mRouteAction);
}

float SpecialLine::bossPoint_x(float value) const {
    return kFineGrid.placeX(value, mOwner.getBossContentSizeWide(), 0.5f);
}

float SpecialLine::bossPoint_y(float value) const {
    return kFineGrid.placeY(value, mOwner.getBossContentSizeHeight(), 0.5f);
}

std::vector<Action*> SpecialLine::legsThrough(std::span<const BossRouteConfig> waypoints) const {
    std::vector<Action*> legs;
    for (const BossRouteConfig& waypoint : waypoints) {
        // The duration is that of the whole leg, so the pace follows from the distance.
        legs.push_back(moveTo(static_cast<float>(waypoint.duration), bossPoint(cellOf(waypoint))));
    }
    return legs;
}

void SpecialLine::replaceMovement(Action* movement) {
    // Stopped first, as two moves at once would both set the boss's position.
    bStopMovement();
    mRouteAction = mOwner.runAction(movement);
}

}  // namespace lw::game
