/*
 * Dresses a bullet and then sends it off as one shot of a volley: the first call picks laser,
 * spin, frames or a still picture, and the second sets the place, the heading and the wait before
 * it launches.
 */
#include "enemies/MonsterBullet.h"

#include "core/Log.h"
#include "data/Globals.h"
#include "shell/Animations.h"

namespace lw::game {

namespace {

constexpr float kFrameSeconds = 0.2f;

constexpr float kLaserGrowSeconds = 0.5f;
constexpr float kLaserStaySeconds = 2;
constexpr float kLaserFlickerSeconds = 0.2f;
constexpr float kLaserNarrowing = 0.9f;

}  // namespace

void MonsterBullet::setBulletAttribute(const MonsterBulletElementConfig& element) {
    setisLaserBullet(element.isLaserBullet);
    if (getisLaserBullet()) {
        becomeLaser();
    } else if (element.isRotating) {
        runAction(repeatForever(rotateBy(1, 360)));
    } else if (element.FpsNumber != 1) {
        // The doubled percent sign leaves a %d for the frame number: picID 3 gives
        // monster_bullet_Number3_%d.png.
        const std::string pattern = formatted("monster_bullet_Number%d_%%d.png", element.picID);
        runAction(repeatForever(playFrames(pattern, kFrameSeconds, element.FpsNumber)));
    }
}

void MonsterBullet::becomeLaser() {
    setAnchor({0.5f, 1});
    const float length = winSize.height / contentSize().height;
    Action* flicker =
        sequence(scaleTo(kLaserFlickerSeconds, kLaserNarrowing, length), fadeOut(kLaserFlickerSeconds));
    runAction(sequence(scaleTo(kLaserGrowSeconds, 1, length), repeatForever(flicker)));
    // The flicker repeats without end, so this timer is what ends the beam, 2.5 seconds after it
    // begins.
    scheduleOnce(&MonsterBullet::destroy, kLaserGrowSeconds + kLaserStaySeconds);
}

void MonsterBullet::calculateBulletDirection(Point source, const Volley& volley, Shot shot) {
    setPosition(source);
    if (volley.isPair()) {
        // Halved to whole points: a spacing of 25 puts the two bullets 12 to each side. Their
        // heading is still taken from the unshifted source.
        const int aside = volley.package.concurrentSpacing / 2;
        setPositionX(source.x + static_cast<float>(shot.index == 0 ? -aside : aside));
    } else {
        setAnchor({0.5f, 0.5f});
    }
    launch(volley.heading(shot, source, Fan::Straddling), volley.delayTicks(shot));
}

}  // namespace lw::game
