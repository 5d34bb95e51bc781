/*
 * Draws a share of a picture set by one percentage, which an action can move over time through
 * setPercentage(). A new picture changes the size but leaves the percentage alone.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include "render/Renderer.h"

namespace lw {
namespace {

class ProgressFromTo : public IntervalAction {
public:
    ProgressFromTo(float seconds, float from, float to) : IntervalAction(seconds), mFrom(from), mTo(to) {}

private:
    void update(Node& target, float progress) override {
        // The action can be run on any node; one that is not a progress bar is left as it is.
        if (auto* bar = dynamic_cast<ProgressBar*>(&target)) bar->setPercentage(mix(mFrom, mTo, progress));
    }

    float mFrom;
    float mTo;
};

}  // namespace

ProgressBar::ProgressBar(SpriteFrame* picture) {
    setAnchor({0.5f, 0.5f});
    setFrame(picture);
}

void ProgressBar::setFrame(SpriteFrame* picture) {
    if (!picture) return;
    mPicture = picture;
    setContentSize(picture->size());
}

void ProgressBar::setPercentage(float percentage) {
    mPercentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) const {
    if (!mPicture) return;
    Rect pixels = mPicture->pixels();
    Rect place = Rect::of(contentSize());
    // Picture and place are cut by the same share, so the picture is cropped, not squeezed: at 25,
    // a picture 80 pixels wide shows its first 20 in a quarter of the width.
    pixels.width *= mPercentage / 100;
    place.width *= mPercentage / 100;
    renderer.draw(mPicture->texture(), pixels, place, state, color());
}

IntervalAction* progressFromTo(float seconds, float fromPercentage, float toPercentage) {
    return make<ProgressFromTo>(seconds, fromPercentage, toPercentage);
}

}  // namespace lw
