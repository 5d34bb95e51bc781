/*
 * Lets a finger drag a container sideways behind a clipped window. Touch moves shift the container
 * at once and add up their distance. The step update turns that sum into a speed while the view is
 * held, and afterwards lets the speed fade into a glide. Both ways go through setContentOffset(),
 * which keeps the offset within the content.
 */
#include "ui/ScrollView.h"

#include <algorithm>

#include "render/Renderer.h"

namespace lw {
namespace {

constexpr float kSpeedKept = 0.92f;  // per step of gliding
constexpr float kSlowestGlide = 0.3f;
constexpr float kFingerWeight = 0.5f;  // of one step's drag in the speed of the flick

}  // namespace

ScrollView::ScrollView(Size viewSize) : mContainer(Node::create()) {
    setContentSize(viewSize);
    addChild(mContainer);
    enableTouch(kControlPriority);
    scheduleUpdate();
}

void ScrollView::setContentOffset(Point offset) {
    const float farthest = std::min(contentSize().width - mContainer->contentSize().width, 0.0f);
    // A view 300 wide over 1000 of content allows -700 to 0. Content narrower than the view makes
    // farthest 0, which pins it to the left end.
    const Point allowed{std::clamp(offset.x, farthest, 0.0f), 0};
    if (allowed == contentOffset()) return;
    mContainer->setPosition(allowed);
    if (onScroll) onScroll();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isShown() || !worldBox().contains(touch.location)) return false;
    mVelocity = 0;
    mHeld = true;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    mHeld = true;  // also when a button has passed the touch on
    mDragged += touch.delta.x;
    setContentOffset(contentOffset() + touch.delta);
}

void ScrollView::update(float /*seconds*/) {
    // Emptied at every step, so a resting finger feeds in zeros and halves the speed each time.
    const float dragged = std::exchange(mDragged, 0);
    if (mHeld) {
        mVelocity = mix(mVelocity, dragged, kFingerWeight);
    } else if (std::abs(mVelocity) > kSlowestGlide) {
        mVelocity *= kSpeedKept;
        setContentOffset(contentOffset() + Point{mVelocity, 0});
    }
}

void ScrollView::visit(Renderer& renderer, const DrawState& parentState) const {
    renderer.beginClip(worldBox());
    Layer::visit(renderer, parentState);
    renderer.endClip();
}

}  // namespace lw
