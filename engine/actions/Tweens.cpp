// The actions that change a node over a fixed time.
#include <algorithm>

#include "actions/Actions.h"
#include "scene/Sprite.h"

namespace lw {
namespace {

/// Carries a node along a path while leaving it whatever other motion it has.
class Motion {
public:
    void start(const Node& node) { mStart = mOrigin = mPlaced = node.position(); }
    Point startPoint() const { return mStart; }

    // Whatever moved the node since the last call shifts the origin, so motions add up instead of
    // overwriting each other. Placed at 15 from an origin of 10, then pushed to 18 by another
    // motion, the node has its origin moved to 13; an offset of 10 now puts it at 23.
    void place(Node& node, Point offset) {
        mOrigin += node.position() - mPlaced;
        mPlaced = mOrigin + offset;
        node.setPosition(mPlaced);
    }

private:
    // Stays fixed during the run, because paths to a destination subtract it. If another motion
    // adds 3 meanwhile, moveTo ends 3 beyond its destination.
    Point mStart;
    Point mOrigin;  // the start, plus what others have moved the node since
    Point mPlaced;
};

/// `Path` gives the offset from the start for (start, progress).
template <class Path>
class FollowPath : public IntervalAction {
public:
    FollowPath(float seconds, Path path) : IntervalAction(seconds), mPath(std::move(path)) {}

private:
    void onStart(Node& target) override { mMotion.start(target); }
    void update(Node& target, float t) override { mMotion.place(target, mPath(mMotion.startPoint(), t)); }

    Path mPath;
    Motion mMotion;
};

template <class Path>
IntervalAction* followPath(float seconds, Path path) {
    return make<FollowPath<Path>>(seconds, std::move(path));
}

// Needs no start point for its path, only the offset, which is why it can be reversed without
// having run.
class MoveBy : public ReversibleAction {
public:
    MoveBy(float seconds, Point offset) : ReversibleAction(seconds), mOffset(offset) {}
    ReversibleAction* reverse() const override { return moveBy(duration(), -mOffset); }

private:
    void onStart(Node& target) override { mMotion.start(target); }
    void update(Node& target, float t) override { mMotion.place(target, mOffset * t); }

    Point mOffset;
    Motion mMotion;
};

/// Everything about a node that a tween may start from.
struct Look {
    Point scale;
    float rotation = 0;
    Color color;

    // Taken when the action starts, not when it is made, so a tween in a sequence begins from what
    // the one before it left.
    static Look of(const Node& node) {
        return {{node.scaleX(), node.scaleY()}, node.rotation(), node.color()};
    }
};

/// `Change` sets the node for (node, look at the start, progress).
template <class Change>
class Tween : public IntervalAction {
public:
    Tween(float seconds, Change change) : IntervalAction(seconds), mChange(std::move(change)) {}

private:
    void onStart(Node& target) override { mFrom = Look::of(target); }
    // The value is computed from the starting look each time, so rounding does not build up.
    // Unlike Motion, two tweens of the same property do not sum: the later update overwrites the
    // earlier.
    void update(Node& target, float t) override { mChange(target, mFrom, t); }

    Change mChange;
    Look mFrom;
};

template <class Change>
IntervalAction* tween(float seconds, Change change) {
    return make<Tween<Change>>(seconds, std::move(change));
}

/// A tween whose `Change` also knows its `opposite()`.
template <class Change>
class TweenBy : public ReversibleAction {
public:
    TweenBy(float seconds, Change change) : ReversibleAction(seconds), mChange(change) {}
    // A new action with a look of its own, independent of whether this one has run.
    ReversibleAction* reverse() const override { return make<TweenBy>(duration(), mChange.opposite()); }

private:
    void onStart(Node& target) override { mFrom = Look::of(target); }
    void update(Node& target, float t) override { mChange(target, mFrom, t); }

    Change mChange;
    Look mFrom;
};

// Factors multiply the starting scale: from 1.5 with factor 3, halfway gives 1.5 * 2 = 3. The
// opposite of 2 is 0.5, which brings the scale back.
struct Scaling {
    float x;
    float y;

    Scaling opposite() const { return {1 / x, 1 / y}; }
    void operator()(Node& node, const Look& from, float t) const {
        // Setting an axis with factor 1 would write its starting scale back in each update and
        // undo another action's work on it.
        if (x != 1) node.setScaleX(from.scale.x * mix(1.0f, x, t));
        if (y != 1) node.setScaleY(from.scale.y * mix(1.0f, y, t));
    }
};

// The starting angle loses its full turns but keeps its sign: 730 starts from 10, and -450 from
// -90. The turn itself is not wrapped, so 720 degrees are two visible rounds.
struct Turning {
    float degrees;

    Turning opposite() const { return {-degrees}; }
    void operator()(Node& node, const Look& from, float t) const {
        // Wrapped, so that a thing that spins for hours keeps its precision.
        node.setRotation(std::fmod(from.rotation, 360.0f) + degrees * t);
    }
};

struct Tinting {
    int red;
    int green;
    int blue;

    Tinting opposite() const { return {-red, -green, -blue}; }
    void operator()(Node& node, const Look& from, float t) const {
        const auto channel = [t](float start, float change) {
            // Clamped before the cast, since a byte cannot hold the sum: 200 + 100 becomes 255.
            return static_cast<std::uint8_t>(std::clamp(start + change * t, 0.0f, 255.0f));
        };
        node.setColor(
            {channel(from.color.r, red), channel(from.color.g, green), channel(from.color.b, blue)});
    }
};

IntervalAction* fade(float seconds, float from, float to) {
    return tween(seconds, [=](Node& node, const Look&, float t) {
        node.setOpacity(static_cast<int>(mix(from, to, t)));
    });
}

// The points include the first one: five points make four legs, and progress 0.6 is 2.4 legs, so
// leg 2 at t = 0.4. Progress 0 gives points[0] itself, so a list that does not begin with a zero
// offset makes the node jump at the start.
Point cardinalSplineAt(const std::vector<Point>& points, float tension, float progress) {
    if (points.empty()) return {};
    const int last = static_cast<int>(points.size()) - 1;
    // Clamping repeats the end points, so the first and last legs have neighbours for their
    // tangents. At progress 1, leg equals last and t is 0, which gives exactly the last point.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    const int leg = static_cast<int>(progress * last);
    const float t = progress * last - leg;

    // A cubic Hermite piece whose tangents come from the neighbouring points.
    const float slack = (1 - tension) / 2;
    const Point leaving = (at(leg + 1) - at(leg - 1)) * slack;
    const Point arriving = (at(leg + 2) - at(leg)) * slack;
    // With tension 1 both tangents vanish and the legs are straight, but t * t * (3 - 2 * t) still
    // slows the node down at each point.
    return mix(at(leg), at(leg + 1), t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) -
           arriving * (t * t * (1 - t));
}

}  // namespace

ReversibleAction* moveBy(float seconds, Point offset) {
    return make<MoveBy>(seconds, offset);
}

IntervalAction* moveTo(float seconds, Point destination) {
    return followPath(seconds, [=](Point start, float t) { return (destination - start) * t; });
}

IntervalAction* bezierTo(float seconds, Point control1, Point control2, Point destination) {
    return followPath(seconds, [=](Point start, float t) {
        const float u = 1 - t;
        // The usual fourth term, u * u * u times the start, is missing because offsets are
        // measured from the start, where it is zero. Halfway the weights are 0.375, 0.375 and
        // 0.125; at t = 1 only the destination counts.
        return (control1 - start) * (3 * u * u * t) + (control2 - start) * (3 * u * t * t) +
               (destination - start) * (t * t * t);
    });
}

IntervalAction* cardinalSplineBy(float seconds, std::vector<Point> offsets, float tension) {
    return followPath(seconds, [points = std::move(offsets), tension](Point, float t) {
        return cardinalSplineAt(points, tension, t);
    });
}

IntervalAction* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

IntervalAction* scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node, const Look& from, float t) {
        // std::lerp returns its second argument exactly at t = 1, so the final scale has no
        // rounding error. Both axes are set, even one that does not change.
        node.setScaleX(std::lerp(from.scale.x, scaleX, t));
        node.setScaleY(std::lerp(from.scale.y, scaleY, t));
    });
}

ReversibleAction* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

ReversibleAction* scaleBy(float seconds, float factorX, float factorY) {
    return make<TweenBy<Scaling>>(seconds, Scaling{factorX, factorY});
}

ReversibleAction* rotateBy(float seconds, float degrees) {
    return make<TweenBy<Turning>>(seconds, Turning{degrees});
}

IntervalAction* fadeIn(float seconds) {
    return fade(seconds, 0, Node::kOpaque);
}

IntervalAction* fadeOut(float seconds) {
    return fade(seconds, Node::kOpaque, 0);
}

ReversibleAction* tintBy(float seconds, int red, int green, int blue) {
    return make<TweenBy<Tinting>>(seconds, Tinting{red, green, blue});
}

IntervalAction* animate(SpriteFrames frames, float secondsPerFrame) {
    // Has to be computed before `frames` is moved into the lambda below.
    const float seconds = secondsPerFrame * static_cast<float>(frames.size());
    return tween(seconds, [reel = std::move(frames)](Node& node, const Look&, float t) {
        constexpr float kRoundingAllowance = 1e-3f;  // of a frame
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // On a node that is not a sprite the action only takes up its time. The check for an empty
        // reel must come before size() - 1, which would wrap around.
        if (!sprite || reel.empty()) return;
        // With four frames, t = 0.5 gives frame 2. Without the allowance, a t rounded to just
        // below 0.5 would show frame 1 for one update longer.
        const auto index = static_cast<std::size_t>(t * static_cast<float>(reel.size()) + kRoundingAllowance);
        // At t = 1 the index equals the size, so it is held at the last frame.
        sprite->setFrame(reel[std::min(index, reel.size() - 1)]);
    });
}

IntervalAction* delay(float seconds) {
    return tween(seconds, [](Node&, const Look&, float) {});
}

// Changes the given action and returns that same object, not a wrapper. With rate 2, half the time
// gives a quarter of the progress; rate 1 changes nothing.
IntervalAction* easeIn(IntervalAction* action, float rate) {
    action->setEasing([rate](float t) { return std::pow(t, rate); });
    return action;
}

}  // namespace lw
