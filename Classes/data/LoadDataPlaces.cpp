// The readers of places: monster paths, spots for special attacks and Kestrin's slots.
#include "data/LoadData.h"

#include "data/Documents.h"
#include "data/JsonRow.h"

#include <cstdlib>

namespace lw::game {

namespace {

// Reads both members as whole numbers, so this suits only places that lie exactly on a cell.
// Waypoints with fractions are read with `single()` instead.
Point wholeCell(const JsonRow& x, const JsonRow& y) {
    return {static_cast<float>(x.integer()), static_cast<float>(y.integer())};
}

// The document is itself the list, with no key above the rows. Points stay in grid cells, unlike
// Kestrin's slots, which are converted to the window. A spot without `isFree` counts as taken.
void appendSpots(std::vector<LocationConfig>& spots, std::string_view document) {
    for (const JsonRow& row : JsonRow::parse(document).rows()) {
        spots.push_back({.point = wholeCell(row["point_x"], row["point_y"]), .isFree = row["isFree"].flag()});
    }
}

/// Every third cell of a quarter of the 40 x 60 grid, column by column.
void appendSlots(std::vector<kestrinBulletLocationConfig>& slots, int region, Size window) {
    // `region` must be 1 to 4, as it indexes `kFirstCell` without a check. With cells counted from
    // the bottom left, regions 1 and 2 are the upper quarters and 3 and 4 the lower ones, left
    // before right.
    constexpr Size kGrid{40, 60};
    constexpr Point kFirstCell[] = {{2, 32}, {23, 32}, {2, 2}, {23, 2}};
    constexpr int kColumns = 7;
    constexpr int kRows = 10;
    constexpr float kStep = 3;

    for (int index = 0; index < kColumns * kRows; ++index) {
        // The index runs up a column of ten before it moves to the next: index 23 is column 2, row
        // 3.
        const auto [column, row] = std::div(index, kRows);
        // For index 23 in region 1 this gives (2, 32) + (2, 3) * 3 = cell (8, 41).
        const Point cell =
            kFirstCell[region - 1] + Point{static_cast<float>(column), static_cast<float>(row)} * kStep;
        // Scales the cell to the window: in one of 640 x 960, cell (8, 41) lands at 8 * 640 / 40 =
        // 128 and 41 * 960 / 60 = 656. The points hold for this window size only and must be
        // worked out again for another.
        const Point point{cell.x * window.width / kGrid.width, cell.y * window.height / kGrid.height};
        // The index starts at 0 in each region, so it identifies a slot only together with
        // `region`.
        slots.push_back({.region = region, .index = index, .point = point, .isFree = true});
    }
}

}  // namespace

// These readers append without looking at what is there, so the lists must be empty, as they are
// after `cleanVectorData`. Path kind 5 is absent because its paths have keys and are read only
// when something names them.
void LoadData::readCommonTables(Size window) {
    readMonsterOnePathData();
    readMonsterThreePathData();
    readMonsterTwoPathData();
    readMonsterFourthPathData();

    readBossLocationJson();
    readBossLaserLocationJson();
    readBossShockWaveLocationJson();
    readLightningRainLocationJson();
    readExplosivesLocationJson();
    readGrandCrossLocationJson();
    readSmallCrossLocationJson();
    readDoubleCrossLocationJson();

    calculateKestrinBulletLocationData1(window);
    calculateKestrinBulletLocationData2(window);
    calculateKestrinBulletLocationData3(window);
    calculateKestrinBulletLocationData4(window);
}

// The rows have no key of their own. A group entry names its path by number, counted from 1, so
// the order of the document must be kept.
void LoadData::readMonsterOnePathData() {
    for (const JsonRow& row : rowsUnder(monsterPathOneData, "path")) {
        mMonsterOnePathConfigVector.push_back({
            .startX = row["startX"].integer(),
            .startY = row["startY"].integer(),
            .pauseX = row["pauseX"].integer(),
            .pauseY = row["pauseY"].integer(),
            .endX = row["endX"].integer(),
            .endY = row["endY"].integer(),
            .delayShoot = row["delayShoot"].single(),
            .firstTime = row["firstTime"].single(),
            .secondTime = row["secondTime"].single(),
        });
    }
}

void LoadData::readMonsterTwoPathData() {
    for (const JsonRow& row : rowsUnder(monsterPathTwoData, "path")) {
        mMonsterTwoPathConfigVector.push_back({
            .startX = row["startX"].integer(),
            .startY = row["startY"].integer(),
            .control1X = row["control1X"].integer(),
            .control1Y = row["control1Y"].integer(),
            .control2X = row["control2X"].integer(),
            .control2Y = row["control2Y"].integer(),
            .endX = row["endX"].integer(),
            .endY = row["endY"].integer(),
        });
    }
}

// Places are whole cells, while stops and moves are seconds and may have fractions, hence
// `integer()` for the first and `single()` for the rest.
void LoadData::readMonsterThreePathData() {
    for (const JsonRow& row : rowsUnder(monsterPathThreeData, "path")) {
        mMonsterPathThreeConfigVector.push_back({
            .startX = row["startX"].integer(),
            .startY = row["startY"].integer(),
            .pauseX1 = row["pauseX1"].integer(),
            .pauseY1 = row["pauseY1"].integer(),
            .pauseX2 = row["pauseX2"].integer(),
            .pauseY2 = row["pauseY2"].integer(),
            .pauseX3 = row["pauseX3"].integer(),
            .pauseY3 = row["pauseY3"].integer(),
            .pauseX4 = row["pauseX4"].integer(),
            .pauseY4 = row["pauseY4"].integer(),
            .endX = row["endX"].integer(),
            .endY = row["endY"].integer(),
            .delayShoot1 = row["delayShoot1"].single(),
            .delayShoot2 = row["delayShoot2"].single(),
            .delayShoot3 = row["delayShoot3"].single(),
            .delayShoot4 = row["delayShoot4"].single(),
            .time1 = row["time1"].single(),
            .time2 = row["time2"].single(),
            .time3 = row["time3"].single(),
            .time4 = row["time4"].single(),
            .time5 = row["time5"].single(),
            .time6 = row["time6"].single(),
        });
    }
}

// A row is nothing but a place, so the list holds plain points, not records.
void LoadData::readMonsterFourthPathData() {
    for (const JsonRow& row : rowsUnder(monsterPathFourthData, "path")) {
        mMonsterFourthPathVector.push_back(wholeCell(row["x"], row["y"]));
    }
}

// Places are read with fractions so that a value such as 0.5, which marks the near edge, survives.
// All waypoints of a key are appended in the order in which they follow each other.
void LoadData::readMonsterFifthPathData(const std::string& key) {
    for (const JsonRow& row : rowsUnder(monsterPathFifthData, key)) {
        mMonsterPathFifthConfigVector.push_back({
            .key = key,
            .x = row["x"].single(),
            .y = row["y"].single(),
            .speed = row["speed"].single(),
        });
    }
}

// Has the same members as the patrol waypoints, but `speed` is a true speed here and a time there,
// so the two lists cannot be swapped. The first row of a key is the starting place and must stay
// first.
void LoadData::readLeaderMonsterEnterAnimation(const std::string& key) {
    for (const JsonRow& row : rowsUnder(monsterEnterAnimation, key)) {
        mMonsterEnterAniamtionConfigVector.push_back({
            .key = key,
            .x = row["x"].single(),
            .y = row["y"].single(),
            .speed = row["speed"].single(),
        });
    }
}

// Monsters that share a patrol share its rows. Reading the key again would put each waypoint of
// the loop into the list twice.
void LoadData::judgeMonsterFifthPathIfThereIsA(const std::string& key) {
    if (!findRow(mMonsterPathFifthConfigVector, key)) readMonsterFifthPathData(key);
}

void LoadData::judgeLeaderMonsterEnterAnimationIfThereIsA(const std::string& key) {
    if (!findRow(mMonsterEnterAniamtionConfigVector, key)) readLeaderMonsterEnterAnimation(key);
}

// This and the next seven readers differ only in their document and list. None checks for rows
// already there, so a second call without clearing would double the spots.
void LoadData::readBossLocationJson() {
    appendSpots(mBossLocationVector, bossLocationData);
}

void LoadData::readBossLaserLocationJson() {
    appendSpots(mBossLaserLocationVector, bossLaserLocationData);
}

void LoadData::readBossShockWaveLocationJson() {
    appendSpots(mBossShockWaveLocationVector, bossShockWaveLocationData);
}

void LoadData::readLightningRainLocationJson() {
    appendSpots(mLightningRainLocationVector, bossLightningRainLocationData);
}

void LoadData::readExplosivesLocationJson() {
    appendSpots(mExplosivesLocationVector, bossExplosivesLocationData);
}

void LoadData::readGrandCrossLocationJson() {
    appendSpots(mGrandCrossLocationVector, grandCrossLocationData);
}

void LoadData::readSmallCrossLocationJson() {
    appendSpots(mSmallCrossLocationVector, smallCrossLocationData);
}

void LoadData::readDoubleCrossLocationJson() {
    appendSpots(mDoubleCrossLocationVector, doubleCrossLocationData);
}

// Each region has its own list of 70 slots. This is the upper left one, from cell (2, 32) to cell
// (20, 59).
void LoadData::calculateKestrinBulletLocationData1(Size window) {
    appendSlots(mKestrinBulletLocationVector1, 1, window);
}

void LoadData::calculateKestrinBulletLocationData2(Size window) {
    appendSlots(mKestrinBulletLocationVector2, 2, window);
}

// The lower left region, from cell (2, 2) to cell (20, 29). In a window of 640 x 960 that is from
// (32, 32) to (320, 464).
void LoadData::calculateKestrinBulletLocationData3(Size window) {
    appendSlots(mKestrinBulletLocationVector3, 3, window);
}

// The number passed on must match the list: it sets both the first cell and the `region` stored in
// each slot.
void LoadData::calculateKestrinBulletLocationData4(Size window) {
    appendSlots(mKestrinBulletLocationVector4, 4, window);
}

}  // namespace lw::game
