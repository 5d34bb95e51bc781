/*
 * Turns a row of the drop table into flying drops. explodesObjects launches as many of each kind
 * as the row's column says, then rolls for one extra orb and one extra power-up.
 * dropObjectPosition builds a drop at the source, gives it a curved throw followed by a fall, and
 * enters it in the global batch and list, so the battle scene must have set up both.
 */
#include "battle/DropsConfigs.h"

#include "battle/GameLayer.h"
#include "core/Log.h"
#include "host/Services.h"
#include "services/Random.h"

namespace lw::game {
namespace {

struct Loot {
    DropKind kind;
    int PropsConfig::*count;
    int value;
    int frames;
};

/// In the order of the kinds.
constexpr Loot kLoot[] = {
    {DropKind::SmallCoin, &PropsConfig::PP1, 2, 6}, {DropKind::BigCoin, &PropsConfig::PP2, 10, 1},
    {DropKind::Inert, &PropsConfig::PP3, 0, 1},     {DropKind::Health, &PropsConfig::PP4, 0, 1},
    {DropKind::Magnet, &PropsConfig::PP5, 0, 1},    {DropKind::PowerUp, &PropsConfig::PP6, 0, 2},
    {DropKind::Orb, &PropsConfig::PP7, 0, 1},
};

/// Up to `most` drops land within `spread` to either side and `rise` higher.
struct Fan {
    int most;
    float spread;
    float rise;
};

// Sorted by count, because throwOffset takes the first fan that is large enough. Three drops pass
// over the first and use the second; with a side of -0.5 one lands 65 points to the left and 140
// up.
constexpr Fan kFans[] = {{2, 65, 110},   {4, 130, 140},  {7, 170, 205},
                         {10, 200, 230}, {15, 260, 250}, {20, 310, 280}};
/// Any more make a cloud: each has a height of its own, up to this one.
constexpr Size kCloudReach{420, 310};

constexpr float kThrowSpeed = 400;  // points per second, on top of the hang time
constexpr float kHangSeconds = 0.5f;
constexpr float kFirstArch = 110;  // of the curve's control points, above its end
constexpr float kSecondArch = 50;
constexpr float kFallSeconds = 1.8f;
constexpr float kFallOvershoot = 200;
constexpr int kPercent = 100;

/// In whole points.
Point throwOffset(int count) {
    const float side = 2 * chance().uniform() - 1;
    for (const Fan& fan : kFans) {
        if (count <= fan.most) return {std::trunc(fan.spread * side), fan.rise};
    }
    return {std::trunc(kCloudReach.width * side), std::trunc(kCloudReach.height * chance().uniform())};
}

Action* flight(Point start, Point offset) {
    // Both control points stand above the middle of the way. An offset of (100, 140) puts them at
    // (50, 250) and (50, 190) from the start, and the throw takes about 0.93 seconds.
    const Point arch = start + Point{std::trunc(offset.x / 2), offset.y};
    return sequence(bezierTo(offset.length() / kThrowSpeed + kHangSeconds, arch + Point{0, kFirstArch},
                             arch + Point{0, kSecondArch}, start + offset),
                    moveBy(kFallSeconds, {0, -(winSize.height + kFallOvershoot)}));
}

}  // namespace

void DropsConfigs::explodesObjects(const Node* source, std::string_view key) {
    const PropsConfig* row = findRow(gamelayer->mPropsConfigVector, key);
    if (!row) return;
    for (const Loot& loot : kLoot) {
        const int count = row->*loot.count;
        for (int i = 0; i < count; ++i) dropObjectPosition(source, count, loot.kind);
    }
    // The test for zero is needed because a draw of 0 would otherwise pass. PP7 only chooses the
    // fan here; one orb is launched, besides those from the loop.
    if (row->PP8 > 0 && row->PP8 >= chance().below(kPercent)) {
        dropObjectPosition(source, row->PP7, DropKind::Orb);
    }
    if (row->PP9 > 0) {
        const int draw = chance().below(kPercent);
        logLine("Arc:%d", draw);
        logLine("PP9:%d", row->PP9);
        if (row->PP9 >= draw) dropObjectPosition(source, row->PP6, DropKind::PowerUp);
    }
}

void DropsConfigs::dropObjectPosition(const Node* source, int count, DropKind kind) {
    // Kinds start at 1 and rows at 0, so the table must keep the order of the enum.
    const Loot& loot = kLoot[static_cast<int>(kind) - 1];
    DropObjects* drop = DropObjects::create(kind, loot.value, loot.frames);
    drop->setPosition(source->position());
    drop->runAction(flight(source->position(), throwOffset(count)));
    if (kind == DropKind::PowerUp) {
        // The flight has not moved the drop yet, so this records where it starts, not where it
        // lands.
        gamelayer->setDropPoint(drop->position());
        gamelayer->setDropId(kind);
    }
    mPropsBatchNode->addChild(drop);
    mObjectArary->add(drop);
}

}  // namespace lw::game
