// A two-state switch. A tap flips it; a drag leaves it on the side where the thumb is let go. On is right.
#pragma once

#include <functional>

#include "ui/Control.h"

namespace lw {

class Switch : public Control {
public:
    struct Look {
        Node* track;  // gives the switch its size
        Node* on;     // laid over the track while it is on
        Node* off;
        Node* thumb;
        Node* onLabel;  // beside the thumb while it is on
        Node* offLabel;
    };

    static Switch* create(const Look& look) { return make<Switch>(look); }

    bool isOn() const { return mOn; }
    /// Does not call back.
    void setOn(bool on);

    /// Hears the new state whenever the player changes it.
    std::function<void(bool)> onValueChanged;

    bool onTouchBegan(const Touch& touch) override { return isUnder(touch.location); }
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override { mDragged = false; }

    explicit Switch(const Look& look);

protected:
    void update(float seconds) override;

private:
    float travel() const { return contentSize().width - mThumb->contentSize().width; }
    void slideTo(float slide);

    RefPtr<Node> mOnSide;
    RefPtr<Node> mOffSide;
    RefPtr<Node> mThumb;
    float mSlide = 0;  // 0 off, 1 on
    bool mOn = false;
    bool mDragged = false;
};

}  // namespace lw
