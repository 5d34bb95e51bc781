// The pilot's eyes. They report only what is drawn inside the window, and tell motion from one glance to the
// next. What a warning announces they know as a player does who has met it before.
#pragma once

#include <limits>
#include <optional>
#include <random>
#include <unordered_map>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"

namespace lw {
class Node;
class Sprite;
}  // namespace lw

namespace lw::playtest {

struct Thing {
    Rect box;
    Point velocity;                                            // points a step
    float harmIn = 0;                                          // steps until a warning comes true
    float harmUntil = std::numeric_limits<float>::infinity();  // steps, where it is known
    float worth = 1;                                           // of a target or a drop

    Rect boxAfter(float steps) const { return Rect::around(box.center() + velocity * steps, box.size()); }
};

/// What lies over the battle. The later in this list, the more it matters.
enum class Overlay { None, Dialogue, Tutorial, RevivePrompt, Victory };

struct Glance {
    long step = 0;
    Overlay overlay = Overlay::None;
    bool hasBoss = false;
    std::vector<Thing> dangers;
    std::vector<Thing> targets;
    std::vector<Thing> drops;
};

class PilotSight {
public:
    /// `step` is the time, which must have moved on since the last glance.
    Glance look(long step);

private:
    struct Track {
        WeakPtr<Node> node;
        Point place;
        long firstSeen = 0;
        long lastSeen = 0;
        Transform misjudgement;
    };
    struct Motion {
        Point velocity;
        float age = 0;  // steps
    };
    struct RocketLane {
        Rect box;
        long due = 0;  // step
    };

    void scan(Node& node);
    void seeMonster(Sprite& monster);
    void seeBoss(Node& boss);
    void seeLaser(Node& laser);
    void seeBomb(Node& bomb);
    void seeWarning(Node& strip);
    void seeMarker(Sprite& sprite);
    void seeDrop(Sprite& drop);

    /// Nothing if the box is outside the window.
    std::optional<Thing> follow(Node& node, const Rect& box);
    Motion motionOf(Node& node, Point place);
    /// `box` will hurt `seconds` after `sign` first showed.
    void warn(Node& sign, const Rect& box, float seconds);
    Rect columnBelow(Point top, float width) const;

    Glance mGlance;
    Rect mWindow;
    std::unordered_map<const Node*, Track> mTracks;
    std::vector<RocketLane> mRocketLanes;
    std::minstd_rand mChance;  // its own, so that looking changes nothing in the game
};

}  // namespace lw::playtest
