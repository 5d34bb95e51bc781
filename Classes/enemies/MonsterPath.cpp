/*
 * Looks up the route row that a monster's group names, places the monster at the start and hands
 * it one chain of actions that flies the rest. Four kinds end when their chain does; the patrol's
 * chain ends by opening fire and starting a second, endless one. Starts and ends are shifted by
 * the size of the monster's picture, while pause and control points are not, which lets them be
 * remembered from one monster to the next.
 */
#include "enemies/MonsterPath.h"

#include <cmath>

#include "actions/Actions.h"
#include "battle/GameLayer.h"
#include "core/Log.h"
#include "data/Documents.h"
#include "data/Globals.h"
#include "data/TutorialSteps.h"
#include "enemies/EnemyRules.h"
#include "enemies/Grid.h"
#include "enemies/Monster.h"

namespace lw::game {

namespace {

// The values are the numbers that routePath holds, so their order matters: kCurve is 2, kTour 3
// and kFall 4.
enum PathKind { kInAndOut = 1, kCurve, kTour, kFall, kPatrol = kPatrolPathKind };

constexpr float kFallSpeed = 60;  // points per second

Point wholePoints(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

Point cellAt(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

Point monsterPoint(const Monster& monster, const Grid& grid, Point cell) {
    return {MonsterPath::monsterPoint_x(monster, cell.x, grid),
            MonsterPath::monsterPoint_y(monster, cell.y, grid)};
}

template <class Path>
Point startOf(const Monster& monster, const Path& path) {
    return wholePoints(monsterPoint(monster, kCoarseGrid, cellAt(path.startX, path.startY)));
}

template <class Path>
Point endOf(const Monster& monster, const Path& path) {
    return wholePoints(monsterPoint(monster, kCoarseGrid, cellAt(path.endX, path.endY)));
}

/// Moves `point` to a cell, but for a coordinate of 0.
Point carryOver(Point& point, int x, int y) {
    // Found without the monster's size, as the result outlives this monster. With x 5 and y 0,
    // only x moves to cell 5, and y stays where an earlier row put it.
    const Point given = wholePoints(kCoarseGrid.toPoints(cellAt(x, y)));
    if (x != 0) point.x = given.x;
    if (y != 0) point.y = given.y;
    return point;
}

/// A leg of the tour and the stop after it, both in whole seconds.
Action* visit(Point point, float seconds, float stopSeconds) {
    return sequence(moveTo(std::trunc(seconds), point), delay(std::trunc(stopSeconds)));
}

bool isRouteUnknown(const MonsterGroupConfig& group) {
    // Routes count from 1, so 1 up to the number of rows is valid, and an empty table lacks every
    // route. A kind outside the five is not reported here; the switch in getMonsterMovePath then
    // leaves that monster where it is.
    const auto lacks = [&group](const auto& paths) {
        return group.route < 1 || group.route > std::ssize(paths);
    };
    switch (group.routePath) {
        case kInAndOut: return lacks(gamelayer->mMonsterOnePathConfigVector);
        case kCurve: return lacks(gamelayer->mMonsterTwoPathConfigVector);
        case kTour: return lacks(gamelayer->mMonsterPathThreeConfigVector);
        case kFall: return lacks(gamelayer->mMonsterFourthPathVector);
        case kPatrol: return lacks(LEADERMONSTER_PATH);
        default: return false;
    }
}

}  // namespace

float MonsterPath::monsterPoint_x(const Monster& monster, float value, const Grid& grid) {
    return grid.placeX(value, monster.getMonsterWidth(), 1);
}

float MonsterPath::monsterPoint_y(const Monster& monster, float value, const Grid& grid) {
    return grid.placeY(value, monster.getMonsterHeight(), 1);
}

void MonsterPath::getMonsterMovePath(Monster& monster) {
    if (isRouteUnknown(monster.group())) {
        logLine("There is no route %d of path kind %d", monster.group().route, monster.group().routePath);
        // Out of sight it is soon removed, so that its wave can end.
        return monster.setPosition({0, -winSize.height});
    }
    // From here the row is known to exist for the five kinds, which startMovement also relies on
    // when it looks up the patrol's loop.
    const int row = monster.group().route - 1;
    switch (monster.group().routePath) {
        case kInAndOut: return flyInAndOut(monster, gamelayer->mMonsterOnePathConfigVector.at(row));
        case kCurve: return flyCurve(monster, gamelayer->mMonsterTwoPathConfigVector.at(row));
        case kTour: return flyTour(monster, gamelayer->mMonsterPathThreeConfigVector.at(row));
        case kFall: return fall(monster, gamelayer->mMonsterFourthPathVector.at(row));
        case kPatrol: return walkIn(monster);
        default: return;
    }
}

void MonsterPath::flyInAndOut(Monster& monster, const MonsterOnePathConfig& path) {
    monster.setPosition(startOf(monster, path));
    // Only the stop is cut to whole seconds: a delayShoot of 1.8 waits 1 second, while both
    // flights keep their fractions.
    monster.runAction(sequence(moveTo(path.firstTime, carryOver(mPausePoint, path.pauseX, path.pauseY)),
                               delay(std::trunc(path.delayShoot)),
                               moveTo(path.secondTime, endOf(monster, path))));
}

void MonsterPath::flyCurve(Monster& monster, const MonsterTwoPathConfig& path) {
    // The group gives its duration in ticks, and the part beyond the last whole second is dropped.
    const int wholeSeconds = monster.group().duration / kTicksPerSecond;
    monster.setPosition(startOf(monster, path));
    // This is the one path that goes through startWarning, so a type that warns marks its column
    // here and not on the others. The monster already stands at its start by then.
    monster.startWarning(
        bezierTo(static_cast<float>(wholeSeconds), carryOver(mControlPoint1, path.control1X, path.control1Y),
                 carryOver(mControlPoint2, path.control2X, path.control2Y), endOf(monster, path)));
}

void MonsterPath::flyTour(Monster& monster, const MonsterPathThreeConfig& path) {
    // Kept for two uses: after the fourth point the tour comes back to the first, with the same
    // stop again, before it leaves for the end.
    const Point first = carryOver(mTourPoints[0], path.pauseX1, path.pauseY1);
    monster.setPosition(startOf(monster, path));
    monster.runAction(
        sequence(visit(first, path.time1, path.delayShoot1),
                 visit(carryOver(mTourPoints[1], path.pauseX2, path.pauseY2), path.time2, path.delayShoot2),
                 visit(carryOver(mTourPoints[2], path.pauseX3, path.pauseY3), path.time3, path.delayShoot3),
                 visit(carryOver(mTourPoints[3], path.pauseX4, path.pauseY4), path.time4, path.delayShoot4),
                 visit(first, path.time5, path.delayShoot1), visit(endOf(monster, path), path.time6, 0)));
}

void MonsterPath::fall(Monster& monster, Point cell) {
    const Point start = kCoarseGrid.toPoints(cell);
    monster.setPosition(start);
    // The time depends on the starting height, so a start 600 points up takes 10 seconds. The end
    // lies a whole picture below the bottom edge, out of sight.
    monster.runAction(moveTo(start.y / kFallSpeed, {start.x, -monster.getMonsterHeight()}));
}

void MonsterPath::walkIn(Monster& monster) {
    const auto waypoints = rowsOf(gamelayer->mMonsterEnterAniamtionConfigVector, monster.getEnterAnimation());
    std::vector<Action*> steps;
    Point from;
    for (const MonsterEnterAniamtionConfig& waypoint : waypoints) {
        const Point to = monsterPoint(monster, kFineGrid, {waypoint.x, waypoint.y});
        // The first waypoint is where the monster appears, and its speed is not used. With no
        // waypoints it is not placed at all, but still opens fire and patrols from where it
        // stands.
        if (&waypoint == &waypoints.front()) {
            monster.setPosition(to);
        } else {
            // Here speed is in points per second: 300 points at 150 take 2 seconds. It must not be
            // 0.
            steps.push_back(moveTo(distance(from, to) / waypoint.speed, to));
        }
        from = to;
    }
    // Both calls wait for the last leg, so the monster holds its fire while it walks in.
    steps.push_back(call(&monster, &Monster::mReadyFire));
    steps.push_back(call(&monster, [&monster] { startMovement(monster); }));
    monster.runAction(sequence(steps));
}

void MonsterPath::startMovement(Monster& monster) {
    // At these two steps of the tutorial, the monster's arrival is what pauses the game for the
    // guide.
    if (isTutorialAt(tutorial::kMonsterText) || isTutorialAt(tutorial::kArrowOverMonster))
        gamelayer->guidepause();

    const std::string_view loop = LEADERMONSTER_PATH.at(monster.group().route - 1);
    std::vector<Action*> legs;
    for (const MonsterPathFifthConfig& waypoint : rowsOf(gamelayer->mMonsterPathFifthConfigVector, loop)) {
        // In this table speed is the length of the leg in seconds, not a pace as in walkIn, so a
        // longer leg is flown faster.
        legs.push_back(moveTo(waypoint.speed, monsterPoint(monster, kFineGrid, {waypoint.x, waypoint.y})));
    }
    // The first leg of each later round leads from the last waypoint back to the first, which
    // closes the loop.
    monster.runAction(repeatForever(sequence(legs)));
}

}  // namespace lw::game
