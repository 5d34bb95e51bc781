// A button: it looks pressed while it is held, and fires when it is released inside. It takes no touch
// while it is disabled or hidden, but keeps its place among the touch handlers. A drag that starts on a
// button inside a scroll view scrolls the view and cancels the press.
#pragma once

#include <functional>
#include <string>

#include "render/SpriteFrame.h"
#include "ui/Control.h"

namespace lw {

class Button : public Control {
public:
    /// The picture, which may be null, gives the first size and stays centred if the size changes.
    explicit Button(SpriteFrame* picture);

    /// `name` is what the layout file calls the call-back.
    void setCallback(std::string name, std::function<void()> callback);
    const std::string& callbackName() const { return mCallbackName; }

    /// A disabled button is dimmed.
    void setEnabled(bool enabled) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }

    /// An untouchable button looks as usual.
    void setTouchable(bool touchable) { mTouchable = touchable; }
    bool isTouchable() const { return mTouchable; }

    bool isPressed() const { return mPressed; }
    SpriteFrame* frame() const { return mPicture; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override { mPressed = false; }

    void visit(Renderer& renderer, const DrawState& parentState) const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    bool accepts(const Touch& touch) const { return mEnabled && mTouchable && isUnder(touch.location); }

    RefPtr<SpriteFrame> mPicture;
    std::string mCallbackName;
    std::function<void()> mCallback;
    bool mEnabled = true;
    bool mTouchable = true;
    bool mPressed = false;
};

}  // namespace lw
