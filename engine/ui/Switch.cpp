/*
 * Shows a switch as two sides that fade into each other under a thumb, all placed from one slide
 * value between 0 and 1. A drag sets the slide directly, while update() moves it towards the
 * current state when no drag is on. A tap therefore animates, whereas setOn() jumps.
 */
#include "ui/Switch.h"

#include <algorithm>

namespace lw {
namespace {

constexpr float kSlideSeconds = 0.12f;
constexpr float kDragDistance = 8;  // points

}  // namespace

Switch::Switch(const Look& look) : mOnSide(Node::create()), mOffSide(Node::create()), mThumb(look.thumb) {
    setContentSize(look.track->contentSize());
    const Point center = contentSize().center();
    const Point besideThumb{mThumb->contentSize().width / 2, 0};
    const auto place = [](Node* parent, Node* part, Point position) {
        part->setPosition(position);
        parent->addChild(part);
    };
    place(this, look.track, center);
    place(this, mOffSide, center);
    place(this, mOnSide, center);
    place(this, mThumb, center);
    place(mOffSide, look.off, {});
    place(mOffSide, look.offLabel, besideThumb * 0.8f);
    place(mOnSide, look.on, {});
    place(mOnSide, look.onLabel, -besideThumb * 0.8f);
    slideTo(0);
    scheduleUpdate();
}

void Switch::setOn(bool on) {
    mOn = on;
    slideTo(on ? 1 : 0);
}

void Switch::slideTo(float slide) {
    mSlide = std::clamp(slide, 0.0f, 1.0f);
    mThumb->setPositionX(mThumb->contentSize().width / 2 + travel() * mSlide);
    mOnSide->setOpacity(static_cast<int>(mSlide * kOpaque));
    // Taken from the other side's whole number, so that the two add up to kOpaque.
    mOffSide->setOpacity(kOpaque - mOnSide->opacity());
    mOnSide->setVisible(mSlide > 0);
    mOffSide->setVisible(mSlide < 1);
}

void Switch::update(float seconds) {
    if (!mDragged) slideTo(mSlide + (mOn ? seconds : -seconds) / kSlideSeconds);
}

void Switch::onTouchMoved(const Touch& touch) {
    mDragged = mDragged || distance(touch.start, touch.location) > kDragDistance;
    // Without travel the division below would have a zero divisor.
    if (mDragged && travel() > 0)
        slideTo((mOn ? 1.0f : 0.0f) + (touch.location.x - touch.start.x) / travel());
}

void Switch::onTouchEnded(const Touch& /*touch*/) {
    // A drag settles on the nearer side, with 0.5 counting as on, and a touch that never became a
    // drag flips the state.
    const bool on = std::exchange(mDragged, false) ? mSlide >= 0.5f : !mOn;
    if (std::exchange(mOn, on) != on && onValueChanged) onValueChanged(on);
}

}  // namespace lw
