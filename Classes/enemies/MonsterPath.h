// Turns the path of a wave's entry into the movement of one monster. The five kinds are listed in
// docs/content.md. A battle has one of these, `mMonsterPath`.
#pragma once

#include <array>

#include "core/Geometry.h"
#include "core/Ref.h"
#include "data/GameData.h"
#include "data/MonsterRecords.h"

namespace lw::game {

class Monster;
struct Grid;

class MonsterPath : public Ref, public GameData {
public:
    /// Places the monster at the start of its group's path and sets it going. An unknown kind does nothing.
    void getMonsterMovePath(Monster& monster);

    // A grid value in points. Beyond an edge, a monster stands a whole picture away from it.
    static float monsterPoint_x(const Monster& monster, float value, const Grid& grid);
    static float monsterPoint_y(const Monster& monster, float value, const Grid& grid);

private:
    void flyInAndOut(Monster& monster, const MonsterOnePathConfig& path);
    void flyCurve(Monster& monster, const MonsterTwoPathConfig& path);
    void flyTour(Monster& monster, const MonsterPathThreeConfig& path);
    static void fall(Monster& monster, Point cell);
    static void walkIn(Monster& monster);
    /// The patrol, at the end of the walk in.
    static void startMovement(Monster& monster);

    // Where a row gives 0 for one of these coordinates, it keeps what the monster before had.
    Point mPausePoint;
    Point mControlPoint1;
    Point mControlPoint2;
    std::array<Point, 4> mTourPoints;
};

}  // namespace lw::game
