/*
 * Picks the hero's next goal by pricing a set of candidate spots and returning the cheapest.
 * Dangers become hazards grown by the hero's box, so that the hero can be handled as a point, and
 * only the most urgent of the moving ones are kept. Each candidate is then charged for its
 * position and its aim, credited for drops, and charged for the risk along the straight way to it.
 * Nothing is remembered between calls; the previous goal comes in with the situation.
 */
#include "PilotPlan.h"

#include <algorithm>
#include <limits>

namespace lw::playtest {
namespace {

/// How many moving things a person keeps an eye on: those that will come closest soonest.
constexpr std::size_t kAttention = 8;
constexpr float kUrgencyPerMoment = 8;  // points of distance that weigh as much

// It looks 0.8 s ahead, at moments three steps apart.
constexpr int kMoments = 16;
constexpr float kMomentSteps = 3;
constexpr float kWarningLeadSteps = 12;  // it wants to be out of a warned place this early

constexpr Size kHeroBox{25, 25};
constexpr Point kHeroBoxOffset{0, 17.5f};
constexpr float kComfortGap = 28;

// Costs. Being one point out of the line of fire costs about 1.
constexpr float kHitCost = 3000;
constexpr float kCloseShaveCost = 500;
constexpr float kNotYetShare = 0.015f;   // of those two, in a warned place before its time
constexpr float kLaterDiscount = 0.88f;  // for each moment: what is far off can still be dodged
constexpr float kLesserTargetCost = 200;
constexpr float kAltitudeCost = 0.45f;
constexpr float kOffCentreCost = 0.08f;
constexpr float kTravelCost = 0.12f;
constexpr float kChangeOfMindCost = 0.08f;
constexpr float kCoinGain = 7;
constexpr float kMostDropGain = 160;

constexpr float kCruisingAltitude = 0.15f;  // of the field
constexpr float kAimLeadSteps = 15;
constexpr float kPickupReachLeft = 100;
constexpr float kPickupReachRight = 190;

constexpr float kDiagonal = std::numbers::sqrt2_v<float> / 2;
constexpr Point kDirections[] = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                                 {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
constexpr float kDistances[] = {18, 42, 75, 125, 200};

/// Where the hero's position must not be, at each moment.
struct Hazard {
    // The centre and half size already allow for the hero's box, so positions are compared with
    // them directly.
    Point centre;  // at the first
    Point stride;
    Size half;
    float firstMoment = 0;
    float lastMoment = 0;
    float urgency = std::numeric_limits<float>::max();  // the lower, the more

    // Negative inside the hazard, and otherwise the larger of the two axis gaps. An offset of (30,
    // 10) against halves of 20 gives 10.
    float gapAt(float moment, Point hero) const {
        const Point offset = centre + stride * moment - hero;
        return std::max(std::abs(offset.x) - half.width, std::abs(offset.y) - half.height);
    }
};

Point placeAt(float moment, Point goal, const Situation& situation) {
    // The minimum of 1 avoids a division by zero when the goal is where the hero stands. At a
    // speed of 14.4 the hero covers 43.2 points per moment, so a goal 75 away is reached at moment
    // 1.
    const float way = std::max(distance(situation.hero, goal), 1.0f);
    return mix(situation.hero, goal, std::min(situation.speed * kMomentSteps * (moment + 1) / way, 1.0f));
}

Hazard hazardOf(const Thing& danger, const Situation& situation) {
    const Point stride = danger.velocity * kMomentSteps;
    // Moment 0 lies three steps from now, and the glance is already old. At an age of 12 steps the
    // danger is moved on by 15.
    const float lag = situation.glanceAge + kMomentSteps;
    // Half a stride on each side covers the path between two moments, so a fast shot cannot slip
    // through unnoticed: a stride of 30 adds 15. With harmIn at 42 and a lag of 15, the first
    // moment is (42 - 15 - 12) / 3 = 5.
    Hazard hazard{.centre = danger.boxAfter(lag).center() - kHeroBoxOffset,
                  .stride = stride,
                  .half = {(danger.box.width + kHeroBox.width + std::abs(stride.x)) / 2,
                           (danger.box.height + kHeroBox.height + std::abs(stride.y)) / 2},
                  .firstMoment = (danger.harmIn - lag - kWarningLeadSteps) / kMomentSteps,
                  .lastMoment = (danger.harmUntil - lag) / kMomentSteps + 1};
    for (int index = 0; index < kMoments; ++index) {
        const auto moment = static_cast<float>(index);
        // Judged both for staying put and for going on to the last goal, whichever brings the
        // danger closer. A gap of 40 at moment 0 is as urgent as contact at moment 5.
        const float gap = std::min(hazard.gapAt(moment, situation.hero),
                                   hazard.gapAt(moment, placeAt(moment, situation.lastGoal, situation)));
        hazard.urgency = std::min(hazard.urgency, gap + kUrgencyPerMoment * moment);
    }
    return hazard;
}

/// All that stands still, and as much of what moves as a person can follow.
std::vector<Hazard> heededHazards(const Glance& glance, const Situation& situation) {
    std::vector<Hazard> hazards;
    if (situation.isShielded) return hazards;
    for (const Thing& danger : glance.dangers) hazards.push_back(hazardOf(danger, situation));
    std::ranges::stable_sort(hazards, {}, &Hazard::urgency);
    std::vector<Hazard> heeded;
    std::size_t moving = 0;
    for (const Hazard& hazard : hazards) {
        // What stands still is kept without being counted, because the increment is reached only
        // for moving hazards. The sort above makes the first eight the most urgent.
        if (hazard.stride == Point{} || ++moving <= kAttention) heeded.push_back(hazard);
    }
    return heeded;
}

float riskOf(Point goal, const std::vector<Hazard>& hazards, const Situation& situation) {
    float risk = 0;
    float weight = 1;
    for (int index = 0; index < kMoments; ++index) {
        const auto moment = static_cast<float>(index);
        const Point hero = placeAt(moment, goal, situation);
        for (const Hazard& hazard : hazards) {
            const float gap = hazard.gapAt(moment, hero);
            if (gap >= kComfortGap || moment > hazard.lastMoment) continue;
            // A gap of 14 costs 125, a gap of 0 costs 3500, and from 28 points deep the cap holds
            // it at 5000. Before the first moment only 1.5 percent of that counts.
            const float closeness = std::min(1 - gap / kComfortGap, 2.0f);
            const float cost = kCloseShaveCost * closeness * closeness + (gap <= 0 ? kHitCost : 0);
            risk += weight * cost * (moment < hazard.firstMoment ? kNotYetShare : 1);
        }
        weight *= kLaterDiscount;
    }
    return risk;
}

Rect aimBoxOf(const Thing& target, const Situation& situation) {
    return target.boxAfter(situation.glanceAge + kAimLeadSteps);
}

float aimCostOf(Point goal, const Glance& glance, const Situation& situation) {
    std::optional<float> best;
    for (const Thing& target : glance.targets) {
        const Rect box = aimBoxOf(target, situation);
        // A target whose lower edge is below the hero is out of the line of fire.
        if (box.y < situation.hero.y) continue;
        // The middle third of the box costs nothing: for a width of 60, up to 10 points either
        // side. A worth of 0.5 then adds 100, and the cheapest target alone decides.
        const float miss = std::max(std::abs(box.center().x - goal.x) - box.width / 6, 0.0f);
        const float cost = miss + kLesserTargetCost * (1 - target.worth);
        best = std::min(best.value_or(cost), cost);
    }
    return best.value_or(0);
}

float dropGainOf(Point goal, const Glance& glance) {
    float gain = 0;
    for (const Thing& drop : glance.drops) {
        const Point offset = drop.box.center() - goal;
        // Only drops above the goal count. At a worth of 1 each, the 23rd reaches the cap.
        if (offset.y > 0 && offset.x > -kPickupReachLeft && offset.x < kPickupReachRight) {
            gain += kCoinGain * drop.worth;
            if (gain >= kMostDropGain) return kMostDropGain;
        }
    }
    return gain;
}

float cruisingAltitude(const Rect& field) {
    return field.y + field.height * kCruisingAltitude;
}

float placeCostOf(Point goal, const Situation& situation) {
    return kAltitudeCost * std::abs(goal.y - cruisingAltitude(situation.field)) +
           kOffCentreCost * std::abs(goal.x - situation.field.center().x) +
           kTravelCost * distance(goal, situation.hero) +
           kChangeOfMindCost * distance(goal, situation.lastGoal);
}

std::vector<Point> candidateGoals(const Glance& glance, const Situation& situation) {
    const Rect& field = situation.field;
    // The hero's own place comes first, and on equal cost the earlier candidate wins. With 5
    // distances in 8 directions that makes 42 goals, plus one below each target.
    std::vector<Point> goals{situation.hero, situation.lastGoal};
    for (const float way : kDistances) {
        for (const Point direction : kDirections) goals.push_back(situation.hero + direction * way);
    }
    for (const Thing& target : glance.targets) {
        goals.push_back({aimBoxOf(target, situation).center().x, cruisingAltitude(field)});
    }
    for (Point& goal : goals) {
        // Applied to all goals, since the hero and the last goal may themselves lie outside the
        // field.
        goal = {std::clamp(goal.x, field.x, field.right()), std::clamp(goal.y, field.y, field.top())};
    }
    return goals;
}

}  // namespace

Point chooseGoal(const Glance& glance, const Situation& situation) {
    const std::vector<Hazard> hazards = heededHazards(glance, situation);
    Point best = situation.hero;
    float lowest = std::numeric_limits<float>::max();
    for (const Point goal : candidateGoals(glance, situation)) {
        float cost =
            placeCostOf(goal, situation) + aimCostOf(goal, glance, situation) - dropGainOf(goal, glance);
        // Risk is never negative, so a goal that is already too dear can skip the expensive part.
        // This holds only while riskOf is added last.
        if (cost >= lowest) continue;
        cost += riskOf(goal, hazards, situation);
        if (cost >= lowest) continue;
        lowest = cost;
        best = goal;
    }
    return best;
}

}  // namespace lw::playtest
