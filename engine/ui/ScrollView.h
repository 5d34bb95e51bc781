// A window onto a wider container that the player drags sideways. It glides on after a flick and stops at
// either end. Its position is that of its bottom left corner.
#pragma once

#include <functional>

#include "scene/Layer.h"

namespace lw {

class ScrollView : public Layer {
public:
    explicit ScrollView(Size viewSize);

    /// Holds what scrolls; its content width is how far.
    Node* container() const { return mContainer; }

    /// 0 at the left end, below 0 further right.
    Point contentOffset() const { return mContainer->position(); }
    void setContentOffset(Point offset);

    /// Called whenever the offset changes.
    std::function<void()> onScroll;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& /*touch*/) override { mHeld = false; }
    void onTouchCancelled() override { mHeld = false; }

    void visit(Renderer& renderer, const DrawState& parentState) const override;

protected:
    void update(float seconds) override;

private:
    RefPtr<Node> mContainer;
    float mVelocity = 0;  // points per step
    float mDragged = 0;   // points, in this step
    bool mHeld = false;
};

}  // namespace lw
