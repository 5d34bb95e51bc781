/*
 * Touch handlers keep one pressed flag up to date, and visit() turns it into a smaller, darker
 * draw state before handing on to Control::visit(). Being disabled wins over being pressed when
 * the look is chosen, and accepts() also refuses the touch then. The call-back runs from
 * onTouchEnded() alone.
 */
#include "ui/Button.h"

#include "host/Services.h"
#include "input/Input.h"
#include "render/Renderer.h"
#include "ui/ScrollView.h"

namespace lw {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kPressedBrightness = 0.8f;
constexpr float kDisabledBrightness = 0.55f;
constexpr float kDragDistance = 12;  // points that a finger may slip and still press

}  // namespace

Button::Button(SpriteFrame* picture) : mPicture(picture) {
    if (picture) setContentSize(picture->size());
}

void Button::setCallback(std::string name, std::function<void()> callback) {
    mCallbackName = std::move(name);
    mCallback = std::move(callback);
}

bool Button::onTouchBegan(const Touch& touch) {
    mPressed = accepts(touch);
    return mPressed;
}

void Button::onTouchMoved(const Touch& touch) {
    // Tested afresh at each move, so a finger that slides off loses the press and one that slides
    // back regains it.
    mPressed = accepts(touch);
    ScrollView* view = scrollView();
    if (view && distance(touch.start, touch.location) > kDragDistance) input().passTouchTo(*view);
}

void Button::onTouchEnded(const Touch& touch) {
    // Cleared first, so that a call-back which asks isPressed() finds the button released.
    mPressed = false;
    if (accepts(touch) && mCallback) mCallback();
}

void Button::visit(Renderer& renderer, const DrawState& parentState) const {
    DrawState state = parentState;
    if (!mEnabled) {
        state.brightness *= kDisabledBrightness;
    } else if (mPressed) {
        // Scaling alone would pull the button towards the parent's origin; the shift keeps its
        // centre still. With the centre at x = 100, 100 * 0.93 + 100 * 0.07 is 100 again.
        const Point center = toParent().apply(contentSize().center());
        state.toWorld =
            state.toWorld * Transform{{kPressedScale, 0}, {0, kPressedScale}, center * (1 - kPressedScale)};
        state.brightness *= kPressedBrightness;
    }
    Control::visit(renderer, state);
}

void Button::draw(Renderer& renderer, const DrawState& state) const {
    if (!mPicture) return;
    const Rect place = Rect::around(contentSize().center(), mPicture->size());
    renderer.draw(mPicture->texture(), mPicture->pixels(), place, state, color());
}

}  // namespace lw
