// Moves the boss: in along its entrance, round the route of each phase, and back to its starting point
// between two phases. One movement runs at a time.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "core/Geometry.h"
#include "data/BossRecords.h"

namespace lw::game {

class Boss;

class SpecialLine : public Ref {
public:
    /// `boss` owns the mover.
    static SpecialLine* create(Boss& boss) { return make<SpecialLine>(boss); }

    explicit SpecialLine(Boss& boss) : mOwner(boss) {}

    /// The entrance, which ends in the opening dialogue.
    void comeOnStage(const std::string& routeKey);
    /// The patrol, from its first waypoint and for ever.
    void startMovement(const std::string& routeKey);
    void bGoToStartingPoint(Point cell);
    void bStopMovement();

    // A grid value in points. Beyond an edge, the boss's picture just touches it.
    float bossPoint_x(float value) const;
    float bossPoint_y(float value) const;

private:
    void bBossStandby();
    void bossStartDialogue();
    Point bossPoint(Point cell) const { return {bossPoint_x(cell.x), bossPoint_y(cell.y)}; }
    std::vector<Action*> legsThrough(std::span<const BossRouteConfig> waypoints) const;
    void replaceMovement(Action* movement);

    Boss& mOwner;
    WeakPtr<Action> mRouteAction;
};

}  // namespace lw::game
