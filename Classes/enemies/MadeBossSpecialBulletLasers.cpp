// The six special attacks that are made of beams.
#include "actions/Actions.h"
#include "battle/GameLayer.h"
#include "data/Globals.h"
#include "enemies/Boss.h"
#include "enemies/Grid.h"
#include "enemies/MadeBossSpecialBullet.h"

namespace lw::game {

namespace {

using Beam = BossLaserBullet::Setup;
using Look = BossLaserBullet::Look;

// Keeps beams in front of the bars, whose order starts at -5 and falls.
constexpr int kBeamZOrder = -2;

// The end of a rod that stands on its launch point.
constexpr Point kHead{0.5f, 1};
constexpr Point kMiddle{0.5f, 0.5f};
constexpr Point kFoot{0.5f, 0};

/// A rod that comes after a second's warning.
constexpr Beam rod(float lifeCycle, Point anchor, float offset, float turn = 0) {
    // isRotating follows from the angle, so a rod without a turn needs no further argument, while
    // -270 or 90 switches it on.
    return {.look = Look::Rod,
            .delayTime = 1,
            .damage = 5,
            .hitSize = {70, 200},
            .isRotating = turn != 0,
            .rotationAngle = turn,
            .anchor = anchor,
            .lifeCycle = lifeCycle,
            .offset = offset};
}

/// An arm of the grand cross, whose mark has been the warning.
constexpr Beam grandArm(float offset, float turn) {
    // Starts from the common rod and takes its delay away, which would otherwise add a second to
    // the one the mark has already spent flying and resting.
    Beam beam = rod(3, kMiddle, offset, turn);
    beam.delayTime = 0;
    beam.isHiddenLaunchPoint = true;
    return beam;
}

constexpr Beam dart(Size hitSize, bool isLevel, float offset) {
    // Sets neither a delay nor an angle, so both keep the defaults of Setup; a level dart only
    // switches the rotation on.
    return {.look = Look::Dart,
            .damage = 5,
            .hitSize = hitSize,
            .isRotating = isLevel,
            .anchor = kMiddle,
            .lifeCycle = 2,
            .offset = offset};
}

constexpr Beam kRoar{.look = Look::Roar, .damage = 4, .hitSize = {70, 40}, .lifeCycle = 0.7f};
constexpr Beam kArcBeam{
    .look = Look::Wheel, .delayTime = 1, .damage = 5, .hitSize = {120, 30}, .lifeCycle = 1.5f, .offset = 45};
constexpr Beam kRainBeam = rod(1.3f, kHead, 45);
/// In the order of their spots: down the left, along the top, along the bottom, up the right.
constexpr Beam kDoubleCross[] = {rod(6, kHead, 45), rod(6, kHead, 60, -270), rod(6, kFoot, 60, 90),
                                 rod(6, kFoot, 45)};
constexpr Beam kGrandUpright = grandArm(0, 0);
constexpr Beam kGrandLevel = grandArm(60, 90);
constexpr Beam kSmallUpright = dart({20, 540}, false, 0);
constexpr Beam kSmallLevel = dart({460, 20}, true, -55);

/// The level dart lies this far below the middle of its picture.
constexpr Point kSmallLevelLift{0, 50};

constexpr float kArcEndSeconds = 0.5f;
// Flight and rest make 1 s together, less than the 1.5 s between two grand crosses, so each mark
// is gone before the next is shown.
constexpr float kGrandMarkFlightSeconds = 0.5f;
constexpr float kGrandMarkRestSeconds = 0.5f;
constexpr float kSmallMarkScale = 1.5f;
constexpr float kSmallMarkSpeed = 1000;  // points per second
constexpr float kSmallMarkSeconds = 1;

}  // namespace

void MadeBossSpecialBullet::placeBeam(const Beam& beam, Point place) {
    BossLaserBullet* laser = BossLaserBullet::creatBossLaserBullet(beam);
    laser->setPosition(place);
    gamelayer->addChild(laser, kBeamZOrder);
}

void MadeBossSpecialBullet::launchLaser() {
    // Two attacks share this step. The rain needs only a spot from its table, while the roar
    // starts at the boss and is left out without one.
    if (mSpecialAttackId == SpecialAttack::LaserRain) {
        placeBeam(kRainBeam, randomlyGeneratedOneLightningRainAvailableLocation());
    } else if (mBoss) {
        placeBeam(kRoar, mBoss->position());
    }
}

void MadeBossSpecialBullet::launchArcLaserBullet() {
    const std::vector<LocationConfig>& spots = gamelayer->mBossLaserLocationVector;
    // Takes the spots in table order, without drawing. Three spots give beams at 0.5, 1 and 1.5 s;
    // the tick at 2 s finds none left.
    if (mArcLaserCount < spots.size()) {
        placeBeam(kArcBeam, kFineGrid.toPoints(spots[mArcLaserCount++].point));
        return;
    }
    unschedule(&MadeBossSpecialBullet::launchArcLaserBullet);
    // Comes one tick after the last beam, so the boss is held for 0.5 + 0.5 = 1 s after it, as
    // long as that beam's delayTime.
    scheduleOnce(&MadeBossSpecialBullet::stopMaking, kArcEndSeconds);
}

void MadeBossSpecialBullet::launchDoubleCrossLaserBullet() {
    // Beams and spots are paired by index, so the order of the table matters. It needs a row for
    // each beam, as at() throws past the end.
    for (std::size_t i = 0; i < std::size(kDoubleCross); ++i) {
        placeBeam(kDoubleCross[i], kFineGrid.toPoints(gamelayer->mDoubleCrossLocationVector.at(i).point));
    }
}

void MadeBossSpecialBullet::crossLaserAccumulator() {
    // Checked before the draw, so a skipped round uses up no spot. The timer runs on and tries
    // again at the next interval.
    if (!canContinue()) return;
    const Point spot = randomlyGeneratedOneGrandCrossAvailableLocation();
    // The mark borrows the look of LaserRain, whichever cross is being launched.
    showLaunchPoint(SpecialAttack::LaserRain, mBoss->position(), 1);
    // The beams are called from the mark's own action, so launchCrossLaserBullet can count on the
    // mark being there.
    mAttackLaunchPoint->runAction(sequence(moveTo(kGrandMarkFlightSeconds, spot),
                                           delay(kGrandMarkRestSeconds),
                                           call(this, &MadeBossSpecialBullet::launchCrossLaserBullet)));
}

void MadeBossSpecialBullet::launchCrossLaserBullet() {
    const Point mark = mAttackLaunchPoint->position();
    removeLaunchPoint();
    // The upright takes its x from the mark, the level one its y. For a mark at (200, 300) the
    // upright stands at x 200, and the level laser is placed at y 360 to bring its rod to 300.
    placeBeam(kGrandUpright, {mark.x, winSize.height / 2});
    // The rod hangs its offset below the laser, and must pass through the mark.
    placeBeam(kGrandLevel, {winSize.width / 2, mark.y + kGrandLevel.offset});
}

void MadeBossSpecialBullet::launchSmallCrossBullet() {
    if (isBossOut()) return;
    const Point spot = randomlyGeneratedOneSmallCrossAvailableLocation();
    showLaunchPoint(SpecialAttack::LaserRain, mBoss->position(), kSmallMarkScale);
    // The flight time grows with the distance: 600 points take 0.6 s. The cross comes after a
    // fixed second at the mark's position then, so a spot more than 1000 points away is not quite
    // reached.
    mAttackLaunchPoint->runAction(moveTo(distance(mBoss->position(), spot) / kSmallMarkSpeed, spot));
    scheduleOnce(&MadeBossSpecialBullet::madeSmallCrossBullet, kSmallMarkSeconds);
}

void MadeBossSpecialBullet::madeSmallCrossBullet() {
    // Read before removeLaunchPoint clears the pointer; both darts are placed from this copy.
    const Point mark = mAttackLaunchPoint->position();
    removeLaunchPoint();
    placeBeam(kSmallUpright, mark);
    placeBeam(kSmallLevel, mark + kSmallLevelLift);
}

}  // namespace lw::game
