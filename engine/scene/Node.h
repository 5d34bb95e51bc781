// One thing on the stage: where it is, what hangs on it, and the timers and actions that run on it.
//
// The origin is at the bottom left and rotation is clockwise in degrees. A node's anchor, a fraction of its
// content size, stands at its position; its children are placed from the bottom left of its content.
#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"

namespace lw {

class Action;
class Renderer;

/// What a node inherits from its parent while drawing.
struct DrawState {
    Transform toWorld;
    float opacity = 1;     // 0 to 1
    float brightness = 1;  // below 1 on a pressed or disabled button and all it carries
};

class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    static constexpr int kOpaque = 255;

    static Node* create() { return make<Node>(); }

    // Place and look.

    Point position() const { return mPosition; }
    void setPosition(Point position) { mPosition = position; }
    void setPositionX(float x) { mPosition.x = x; }
    void setPositionY(float y) { mPosition.y = y; }

    float scaleX() const { return mScale.x; }
    float scaleY() const { return mScale.y; }
    void setScale(float scale) { mScale = {scale, scale}; }
    void setScaleX(float scale) { mScale.x = scale; }
    void setScaleY(float scale) { mScale.y = scale; }

    float rotation() const { return mRotation; }
    void setRotation(float degrees);

    Point anchor() const { return mAnchor; }
    void setAnchor(Point anchor) { mAnchor = anchor; }

    Size contentSize() const { return mContentSize; }
    void setContentSize(Size size) { mContentSize = size; }

    bool isVisible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }
    /// Whether this node and all above it are visible.
    bool isShown() const;

    /// 0 to 255. Children fade with their parent.
    int opacity() const { return mOpacity; }
    void setOpacity(int opacity);

    /// Multiplies the node's own picture, not its children's.
    Color color() const { return mColor; }
    void setColor(Color color) { mColor = color; }

    Transform toParent() const;
    Transform toWorld() const;
    Point worldPosition() const;
    /// The upright box around the content, in the world.
    Rect worldBox() const { return toWorld().apply(Rect::of(mContentSize)); }

    // The tree. Children draw by z order, then in order of arrival; negative z is behind the parent.

    Node* parent() const { return mParent; }
    int zOrder() const { return mZOrder; }
    void setZOrder(int zOrder);
    int tag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

    /// A child of a running node enters at once. Null is ignored; kNoTag keeps the child's own tag.
    void addChild(Node* child, int zOrder = 0, int tag = kNoTag);
    Node* childByTag(int tag) const;
    /// The children as they are now, in drawing order. All stay valid to the end of the step.
    std::vector<Node*> children() const;

    /// A removed node leaves the stage, is cleaned up, and stays valid to the end of the step.
    void removeFromParent();
    void removeChildByTag(int tag);
    void removeAllChildren();

    /// Whether the node is on the stage.
    bool isRunning() const { return mStage >= Stage::On; }

    // Time. Everything here waits while the node is off the stage or paused. In each step all actions run,
    // then all updates, then all timers; what is started during a step first runs in the next.

    /// Calls `update` every step.
    void scheduleUpdate();
    void unscheduleUpdate() { mUpdates = false; }

    /// Calls `method` every `seconds`, rounded up to whole steps. Scheduling a method that is already
    /// scheduled changes its interval and does not restart it.
    template <std::derived_from<Node> T>
    void schedule(void (T::*method)(), float seconds) {
        startTimer(static_cast<Method>(method), seconds, true);
    }
    template <std::derived_from<Node> T>
    void scheduleOnce(void (T::*method)(), float seconds) {
        startTimer(static_cast<Method>(method), seconds, false);
    }
    template <std::derived_from<Node> T>
    void unschedule(void (T::*method)()) {
        stopTimer(static_cast<Method>(method));
    }
    void unscheduleTimers();
    /// Stops the timers and the update.
    void unscheduleAll();

    Action* runAction(Action* action);
    /// Does nothing if `action` is null or not running on this node.
    void stopAction(const Action* action);
    void stopAllActions();

    /// Holds this node's timers, update and actions, but not its children's. Entering the stage resumes.
    void pauseSchedulerAndActions() { mPaused = true; }
    void resumeSchedulerAndActions() { mPaused = false; }

    /// Stops every timer, update and action of this node and all below it.
    void cleanup();

    /// Draws this node and all below it.
    virtual void visit(Renderer& renderer, const DrawState& parentState) const;

    Node();
    ~Node() override;

protected:
    // An override must call the step it overrides, which passes the news on to the children.
    virtual void onEnter();
    /// Once per entry: when the fade has ended, or right after entering if there is none.
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    /// From the start of `onEnter` until Node's own has run, unless the node is removed meanwhile.
    bool isEntering() const { return mStage == Stage::Entering; }

    virtual void update(float /*seconds*/) {}
    /// Draws the node's own content, in its own coordinates.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) const {}
    virtual void onChildAdded(Node& /*child*/) {}

    /// For layers: the position is that of the bottom left corner, the anchor only the pivot.
    void placeByCorner(bool byCorner) { mPlacedByCorner = byCorner; }

private:
    friend class Director;
    friend class Scheduler;

    using Method = void (Node::*)();
    enum class Stage : std::uint8_t { Off, Entering, On, Settled };

    struct Timer {
        Method method;  // null once stopped
        int interval;   // steps
        int elapsed;
        bool repeats;
        std::uint64_t startedIn;  // number of the step
    };
    struct RunningAction {
        RefPtr<Action> action;  // null once stopped
        std::uint64_t startedIn;
    };

    void enter();
    void settle();
    void exit();

    void tidyChildren() const;

    void startTimer(Method method, float seconds, bool repeats);
    void stopTimer(Method method);
    void enlist();
    bool isLive() const { return isRunning() && !mPaused; }
    bool hasWork() const { return mUpdates || !mTimers.empty() || !mActions.empty(); }
    void runActions(std::uint64_t step);
    void runUpdate(std::uint64_t step);
    void runTimers(std::uint64_t step);

    Point mPosition;
    Point mScale{1, 1};
    Point mAnchor;
    Size mContentSize;
    float mRotation = 0;
    Point mHeading{1, 0};  // where the rotation turns the x axis
    Color mColor;
    std::uint8_t mOpacity = kOpaque;
    bool mVisible = true;
    bool mPlacedByCorner = false;

    Stage mStage = Stage::Off;
    bool mPaused = false;
    bool mEnlisted = false;
    bool mUpdates = false;
    std::uint64_t mUpdatesSince = 0;
    std::vector<Timer> mTimers;
    std::vector<RunningAction> mActions;

    // Removing a child leaves a hole, so that it costs the same among ten bullets or five thousand.
    // The holes are closed, and the order restored, when somebody next needs the list.
    Node* mParent = nullptr;
    int mZOrder = 0;
    int mTag = kNoTag;
    mutable std::size_t mSlot = 0;  // index among the parent's children
    mutable std::vector<RefPtr<Node>> mChildren;
    mutable std::size_t mHoles = 0;
    mutable bool mChildrenSorted = true;
    int mHighestZOrder = 0;
};

}  // namespace lw
