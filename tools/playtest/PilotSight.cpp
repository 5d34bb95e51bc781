#include "PilotSight.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "Stage.h"
#include "battle/UnitSprite.h"
#include "core/Step.h"
#include "host/Services.h"
#include "scene/Director.h"
#include "scene/Layer.h"

namespace lw::playtest {
namespace {

// Nobody judges motion exactly: each thing is taken to be off by up to this much, for as long as it is seen.
constexpr float kSpeedError = 0.15f;
constexpr float kHeadingError = toRadians(6);

constexpr long kMemorySteps = 15;     // a thing out of sight for longer is new again
constexpr float kTeleportSpeed = 45;  // points a step: nothing flies faster
constexpr float kPatrolSpeed = 2;     // monsters that keep below this stay until they are beaten
constexpr float kPassingWorth = 0.5f;
constexpr float kPowerUpWorth = 8;  // in coins

// What the signs mean. Lengths are in points, and times in seconds from when the sign shows.
constexpr float kRocketLane = 100;
constexpr float kRocketDelay = 1.5f;
constexpr float kRocketFall = 0.5f;
constexpr float kHoopLane = 180;
constexpr float kBossFadeIn = 0.6f;
constexpr float kBoltLane = 70;
constexpr float kBoltDelay = 0.6f;
constexpr float kBeamLane = 100;
constexpr float kBeamDelay = 1;
constexpr float kWheelBeamEnd = 1.5f;
constexpr float kCageFloorDrop = 60;  // of the level beam, below its launch point
constexpr Size kBlast{190, 190};
constexpr float kBombFuse = 1.5f;
constexpr float kFrostFlight = 0.5f;
constexpr Size kSmallCross{460, 540};
constexpr float kSmallCrossLane = 40;

enum class Kind { Other, Ignored, Picture, Monster, Boss, Bullet, Laser, Bomb, Warning, Drop, Cover };

struct Meaning {
    Kind kind = Kind::Other;
    Overlay overlay = Overlay::None;
};

Meaning meaningOf(const Node& node) {
    static const std::map<std::string_view, Meaning> byName = {
        {"Hero", {Kind::Ignored}},
        {"HeroBullets", {Kind::Ignored}},
        {"Sprite", {Kind::Picture}},
        {"Monster", {Kind::Monster}},
        {"Boss", {Kind::Boss}},
        {"MonsterBullet", {Kind::Bullet}},
        {"BossBullet", {Kind::Bullet}},
        {"BossSpecialBullet", {Kind::Bullet}},
        {"BossLaserBullet", {Kind::Laser}},
        {"ExplosionBullets", {Kind::Bomb}},
        {"WarningArea", {Kind::Warning}},
        {"DropObjects", {Kind::Drop}},
        {"TalkTonpc", {Kind::Cover, Overlay::Dialogue}},
        {"GameIntroduce", {Kind::Cover, Overlay::Tutorial}},
        {"NewbieGuide", {Kind::Cover, Overlay::Tutorial}},
        {"GameReviveScene", {Kind::Cover, Overlay::RevivePrompt}},
        {"GameWinLayer", {Kind::Cover, Overlay::Victory}},
        {"BossWinLayer", {Kind::Cover, Overlay::Victory}},
    };
    static std::unordered_map<const std::type_info*, Meaning> byType;
    const auto [entry, isNew] = byType.try_emplace(&typeid(node));
    if (isNew && byName.contains(classNameOf(node))) entry->second = byName.at(classNameOf(node));
    return entry->second;
}

bool shows(const Sprite& sprite, std::string_view pictureStart) {
    return sprite.frame() && sprite.frame()->name().starts_with(pictureStart);
}

/// The child that shows such a picture, or null.
Sprite* pictureOn(const Node& node, std::string_view pictureStart) {
    for (Sprite* child : findAll<Sprite>(node.children())) {
        if (shows(*child, pictureStart)) return child;
    }
    return nullptr;
}

Rect hitBoxOf(const Node& unit) {
    return static_cast<const game::UnitSprite&>(unit).coolideRect();
}

}  // namespace

Glance PilotSight::look(long step) {
    mGlance = {.step = step};
    mWindow = Rect::of(director().winSize());
    if (Node* scene = director().runningScene()) scan(*scene);
    std::erase_if(mTracks, [step](const auto& entry) { return entry.second.lastSeen != step; });

    // A warning is gone before its rocket shows, so it has to be kept in mind.
    std::erase_if(mRocketLanes,
                  [step](const RocketLane& lane) { return step > lane.due + stepsIn(kRocketFall); });
    for (const RocketLane& lane : mRocketLanes) {
        mGlance.dangers.push_back({.box = lane.box, .harmIn = static_cast<float>(lane.due - step)});
    }
    return std::move(mGlance);
}

void PilotSight::scan(Node& node) {
    if (!node.isVisible()) return;
    const Meaning meaning = meaningOf(node);
    switch (meaning.kind) {
        case Kind::Ignored: return;
        case Kind::Monster: return seeMonster(static_cast<Sprite&>(node));
        case Kind::Boss: return seeBoss(node);
        case Kind::Laser: return seeLaser(node);
        case Kind::Bomb: return seeBomb(node);
        case Kind::Drop: return seeDrop(static_cast<Sprite&>(node));
        case Kind::Warning: return seeWarning(node);
        case Kind::Bullet:
            if (const auto bullet = follow(node, hitBoxOf(node))) mGlance.dangers.push_back(*bullet);
            return;
        case Kind::Cover: mGlance.overlay = std::max(mGlance.overlay, meaning.overlay); return;
        case Kind::Picture: seeMarker(static_cast<Sprite&>(node)); break;
        case Kind::Other: break;
    }
    for (Node* child : node.children()) scan(*child);
}

void PilotSight::seeMonster(Sprite& monster) {
    auto thing = follow(monster, hitBoxOf(monster));
    if (!thing) return;
    mGlance.dangers.push_back(*thing);
    if (shows(monster, "monster_Number1000_")) return;  // a rocket cannot be shot down
    if (std::abs(thing->velocity.x) > kPatrolSpeed || std::abs(thing->velocity.y) > kPatrolSpeed) {
        thing->worth = kPassingWorth;
    }
    mGlance.targets.push_back(*thing);
}

void PilotSight::seeBoss(Node& boss) {
    const auto thing = follow(boss, hitBoxOf(boss));
    if (!thing) return;
    mGlance.hasBoss = true;
    mGlance.dangers.push_back(*thing);
    mGlance.targets.push_back(*thing);

    // A boss that fades in somewhere is about to strike straight down.
    for (const Node* body : boss.children()) {
        if (body->opacity() == Node::kOpaque) continue;
        const float secondsLeft = kBossFadeIn * (1 - static_cast<float>(body->opacity()) / Node::kOpaque);
        mGlance.dangers.push_back(
            {.box = columnBelow(boss.worldPosition(), kHoopLane), .harmIn = secondsLeft * kStepsPerSecond});
    }
}

void PilotSight::seeLaser(Node& laser) {
    const Point source = laser.worldPosition();
    // The wheels close in from both sides, and the way out is through a beam that has just ended.
    if (pictureOn(laser, "special_7_")) {
        warn(laser, columnBelow(source, kBeamLane), kBeamDelay);
        Thing& beam = mGlance.dangers.back();
        beam.harmUntil = beam.harmIn + (kWheelBeamEnd - kBeamDelay) * kStepsPerSecond;
        return;
    }
    if (const Rect beam = hitBoxOf(laser); beam.width > 0) return mGlance.dangers.push_back({beam});

    // Launch points fire down, but for the two at the foot of the cage: one along, one up.
    if (source.y >= mWindow.center().y) return warn(laser, columnBelow(source, kBeamLane), kBeamDelay);
    warn(laser, columnBelow({source.x, mWindow.top()}, kBeamLane), kBeamDelay);
    warn(laser, Rect::around({mWindow.center().x, source.y - kCageFloorDrop}, {mWindow.width, kBeamLane}),
         kBeamDelay);
}

void PilotSight::seeBomb(Node& bomb) {
    if (const Rect blast = hitBoxOf(bomb); blast.width > 0) return mGlance.dangers.push_back({blast});

    // A frost burst goes off as it lands, on a mark. The other bombs lie still for a while first.
    if (Sprite* mark = pictureOn(bomb, "special_9_2")) {
        return warn(*mark, Rect::around(mark->worldPosition(), kBlast), kFrostFlight);
    }
    const Motion motion = motionOf(bomb, bomb.worldPosition());
    if (motion.velocity != Point{}) return;
    mGlance.dangers.push_back({.box = Rect::around(bomb.worldPosition(), kBlast),
                               .harmIn = kBombFuse * kStepsPerSecond - motion.age});
}

void PilotSight::seeWarning(Node& strip) {
    if (motionOf(strip, strip.worldPosition()).age > 0) return;
    mRocketLanes.push_back(
        {columnBelow(strip.worldPosition(), kRocketLane), mGlance.step + stepsIn(kRocketDelay)});
}

void PilotSight::seeMarker(Sprite& sprite) {
    if (!shows(sprite, "special_")) return;
    const Point place = sprite.worldPosition();
    if (shows(sprite, "special_1_10")) return warn(sprite, columnBelow(place, kHoopLane), 0);
    if (!shows(sprite, "special_11_10")) return warn(sprite, columnBelow(place, kBoltLane), kBoltDelay);

    // The spark that a cross of beams will go through. That of the small cross is the larger one.
    if (sprite.scaleX() > 1) {
        warn(sprite, Rect::around(place, {kSmallCrossLane, kSmallCross.height}), kBeamDelay);
        warn(sprite, Rect::around(place, {kSmallCross.width, kSmallCrossLane}), kBeamDelay);
    } else {
        warn(sprite, columnBelow({place.x, mWindow.top()}, kBeamLane), kBeamDelay);
        warn(sprite, Rect::around({mWindow.center().x, place.y}, {mWindow.width, kBeamLane}), kBeamDelay);
    }
}

void PilotSight::seeDrop(Sprite& drop) {
    const Rect box = drop.worldBox();
    if (!mWindow.intersects(box)) return;
    mGlance.drops.push_back({.box = box, .worth = shows(drop, "object6_") ? kPowerUpWorth : 1});
}

std::optional<Thing> PilotSight::follow(Node& node, const Rect& box) {
    if (!mWindow.intersects(box)) return std::nullopt;
    return Thing{box, motionOf(node, box.center()).velocity};
}

PilotSight::Motion PilotSight::motionOf(Node& node, Point place) {
    const long now = mGlance.step;
    Track& track = mTracks[&node];
    if (!track.node || now - track.lastSeen > kMemorySteps) {
        const auto error = [this] { return static_cast<float>(mChance() % 2001) / 1000 - 1; };
        const float along = 1 + kSpeedError * error();
        const float across = kHeadingError * error();
        track = {&node, place, now, now, {{along, across}, {-across, along}}};
    }
    const auto steps = static_cast<float>(std::max(now - track.lastSeen, 1L));
    const Point velocity = (place - track.place) * (1 / steps);
    track.place = place;
    track.lastSeen = now;
    return {velocity.length() > kTeleportSpeed ? Point{} : track.misjudgement.turn(velocity),
            static_cast<float>(now - track.firstSeen)};
}

void PilotSight::warn(Node& sign, const Rect& box, float seconds) {
    const float age = motionOf(sign, sign.worldPosition()).age;
    mGlance.dangers.push_back({.box = box, .harmIn = seconds * kStepsPerSecond - age});
}

Rect PilotSight::columnBelow(Point top, float width) const {
    return {top.x - width / 2, mWindow.y, width, top.y - mWindow.y};
}

}  // namespace lw::playtest
