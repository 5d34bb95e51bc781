/*
 * Keeps the tree of nodes, draws it, and runs each node's actions, update and timers. A node goes
 * from Off through Entering to On and Settled; enter, settle and exit change the stage and call
 * the matching hook, whose Node version passes the call on to the children. A hook, timer or
 * action may change the tree or the lists while they are being walked, so those loops use
 * snapshots or indices, and removal empties a slot that is closed later.
 */
#include "scene/Node.h"

#include <algorithm>
#include <cassert>

#include "actions/Action.h"
#include "core/Step.h"
#include "host/Services.h"
#include "scene/Scheduler.h"

namespace lw {

Node::Node() = default;

// A child may have other owners and outlive this node, so its plain pointer to the parent must be
// cleared.
Node::~Node() {
    for (const RefPtr<Node>& child : mChildren) {
        if (child) child->mParent = nullptr;
    }
}

// Place and look.

void Node::setRotation(float degrees) {
    mRotation = degrees;
    // At 90 degrees this gives (0, -1): the x axis points down, which is clockwise with y upwards.
    mHeading = {std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))};
}

void Node::setOpacity(int opacity) {
    mOpacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

bool Node::isShown() const {
    return mVisible && (!mParent || mParent->isShown());
}

Transform Node::toParent() const {
    Transform transform{mHeading * mScale.x, Point{-mHeading.y, mHeading.x} * mScale.y, mPosition};
    const Point pivot{mAnchor.x * mContentSize.width, mAnchor.y * mContentSize.height};
    // Turning and scaling move the pivot, so where it lands is subtracted. Content of 100 by 50,
    // unturned and unscaled with its anchor in the middle, has the pivot (50, 25): the origin
    // falls at the position minus (50, 25) or, placed by corner, at the position itself.
    transform.origin += (mPlacedByCorner ? pivot : Point{}) - transform.turn(pivot);
    return transform;
}

Transform Node::toWorld() const {
    return mParent ? mParent->toWorld() * toParent() : toParent();
}

Point Node::worldPosition() const {
    return mParent ? mParent->toWorld().apply(mPosition) : mPosition;
}

void Node::visit(Renderer& renderer, const DrawState& parentState) const {
    if (!mVisible || mOpacity == 0) return;
    const DrawState state{parentState.toWorld * toParent(), parentState.opacity * mOpacity / kOpaque,
                          parentState.brightness};
    tidyChildren();
    auto child = mChildren.begin();
    for (; child != mChildren.end() && (*child)->mZOrder < 0; ++child) (*child)->visit(renderer, state);
    draw(renderer, state);
    for (; child != mChildren.end(); ++child) (*child)->visit(renderer, state);
}

// The tree.

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    assert(!child->mParent && "a node has one parent");
    // Keeps the list from growing without end when children come and go undrawn. Ten slots are
    // tidied once six of them are holes.
    if (mHoles > mChildren.size() / 2) tidyChildren();

    child->mParent = this;
    child->mZOrder = zOrder;
    if (tag != kNoTag) child->mTag = tag;
    child->mSlot = mChildren.size();
    // An equal z may go at the end, since order of arrival decides. The highest value is not
    // lowered when a child leaves, which costs at most a needless sort.
    if (mChildren.empty() || zOrder >= mHighestZOrder) {
        mHighestZOrder = zOrder;
    } else {
        mChildrenSorted = false;
    }
    mChildren.emplace_back(child);
    onChildAdded(*child);

    if (isRunning()) child->enter();
    if (mStage == Stage::Settled) child->settle();
}

void Node::setZOrder(int zOrder) {
    mZOrder = zOrder;
    if (!mParent) return;
    mParent->mChildrenSorted = false;
    mParent->mHighestZOrder = std::max(mParent->mHighestZOrder, zOrder);
}

Node* Node::childByTag(int tag) const {
    const auto found =
        std::ranges::find_if(mChildren, [tag](Node* child) { return child && child->mTag == tag; });
    return found == mChildren.end() ? nullptr : found->get();
}

std::vector<Node*> Node::children() const {
    tidyChildren();
    return {mChildren.begin(), mChildren.end()};
}

void Node::tidyChildren() const {
    if (mHoles == 0 && mChildrenSorted) return;
    std::erase_if(mChildren, [](const RefPtr<Node>& child) { return !child; });
    if (!mChildrenSorted) std::ranges::stable_sort(mChildren, {}, &Node::mZOrder);
    // removeFromParent finds its slot by this index, so closing holes or sorting must renumber.
    for (std::size_t slot = 0; slot < mChildren.size(); ++slot) mChildren[slot]->mSlot = slot;
    mHoles = 0;
    mChildrenSorted = true;
}

void Node::removeFromParent() {
    if (!mParent) return;
    // The parent's slot may be the last owner, and the node must outlast the calls below and
    // whatever called us.
    keepUntilStepEnds();
    exit();
    cleanup();
    if (!mParent) return;  // it removed itself while leaving
    mParent->mChildren[mSlot] = nullptr;
    ++mParent->mHoles;
    mParent = nullptr;
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    for (Node* child : children()) child->removeFromParent();
}

// Entering and leaving.

void Node::enter() {
    if (mStage != Stage::Off) return;
    mStage = Stage::Entering;
    mPaused = false;
    onEnter();
    assert(mStage != Stage::Entering && "an onEnter must call the one it overrides");
}

void Node::onEnter() {
    if (!isEntering()) return;
    mStage = Stage::On;
    enlist();
    for (Node* child : children()) {
        // An earlier child's onEnter may have removed this child, or taken the node itself off the
        // stage.
        if (child->mParent == this && isRunning()) child->enter();
    }
}

void Node::settle() {
    if (mStage != Stage::On) return;
    mStage = Stage::Settled;
    onEnterTransitionDidFinish();
}

void Node::onEnterTransitionDidFinish() {
    for (Node* child : children()) child->settle();
}

void Node::exit() {
    if (mStage == Stage::Off) return;
    mStage = Stage::Off;
    onExit();
}

void Node::onExit() {
    for (Node* child : children()) child->exit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children()) child->cleanup();
}

// Time. Stopping a timer or an action only empties its entry, because the list may be running just now.

void Node::enlist() {
    if (mEnlisted || !isRunning() || !hasWork()) return;
    scheduler().enlist(*this);
}

void Node::scheduleUpdate() {
    if (mUpdates) return;
    mUpdates = true;
    mUpdatesSince = scheduler().stepCount();
    enlist();
}

void Node::startTimer(Method method, float seconds, bool repeats) {
    const auto running = std::ranges::find(mTimers, method, &Timer::method);
    if (running != mTimers.end()) {
        // The steps counted so far stand: with 5 elapsed, a new interval of 3 fires on the next
        // count, since 6 is not below 3.
        running->interval = stepsIn(seconds);
        return;
    }
    mTimers.push_back({method, stepsIn(seconds), 0, repeats, scheduler().stepCount()});
    enlist();
}

void Node::stopTimer(Method method) {
    for (Timer& timer : mTimers) {
        if (timer.method == method) timer.method = nullptr;
    }
}

void Node::unscheduleTimers() {
    for (Timer& timer : mTimers) timer.method = nullptr;
}

void Node::unscheduleAll() {
    unscheduleTimers();
    unscheduleUpdate();
}

Action* Node::runAction(Action* action) {
    action->willRunOn(*this);
    mActions.push_back({action, scheduler().stepCount()});
    enlist();
    return action;
}

void Node::stopAction(const Action* action) {
    const auto running =
        std::ranges::find(mActions, action, [](const RunningAction& entry) { return entry.action.get(); });
    if (!action || running == mActions.end()) return;
    // The action may be the one that is calling us, and may be the last owner of its receiver.
    running->action->keepUntilStepEnds();
    // The entry is emptied before stop runs, so a call back into stopAction for the same action
    // finds nothing.
    std::exchange(running->action, nullptr)->stop();
}

void Node::stopAllActions() {
    for (const RunningAction& entry : mActions) stopAction(entry.action);
}

void Node::runActions(std::uint64_t step) {
    if (mActions.empty()) return;
    // By index, with size and stage read anew each time: an action may start others, which can
    // move the vector, or may take the node off the stage.
    for (std::size_t i = 0; i < mActions.size() && isLive(); ++i) {
        Action* action = mActions[i].action;
        if (!action || mActions[i].startedIn == step) continue;
        if (action->advance(*this, kStepSeconds) && mActions[i].action) stopAction(action);
    }
    std::erase_if(mActions, [](const RunningAction& entry) { return !entry.action; });
}

void Node::runUpdate(std::uint64_t step) {
    if (mUpdates && mUpdatesSince != step && isLive()) update(static_cast<float>(kStepSeconds));
}

void Node::runTimers(std::uint64_t step) {
    if (mTimers.empty()) return;
    for (std::size_t i = 0; i < mTimers.size() && isLive(); ++i) {
        Timer& timer = mTimers[i];
        // A timer of 3 steps started in step 10 counts in 11 and 12 and fires in 13.
        if (!timer.method || timer.startedIn == step || ++timer.elapsed < timer.interval) continue;
        timer.elapsed = 0;
        // Copied out before the call, because the method may schedule another timer and so move
        // the vector under this reference. A one-shot is emptied first, so it can schedule itself
        // again as a new entry.
        const Method method = timer.repeats ? timer.method : std::exchange(timer.method, nullptr);
        (this->*method)();
    }
    std::erase_if(mTimers, [](const Timer& timer) { return !timer.method; });
}

}  // namespace lw
