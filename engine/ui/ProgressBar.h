// Shows the left part of a picture: all of it at 100 %, nothing at 0, where it starts. Anchored at its
// centre.
#pragma once

#include "actions/Action.h"
#include "render/SpriteFrame.h"
#include "scene/Node.h"

namespace lw {

class ProgressBar : public Node {
public:
    static ProgressBar* create(SpriteFrame* picture) { return make<ProgressBar>(picture); }

    /// Null, which is what a missing picture yields, changes nothing.
    void setFrame(SpriteFrame* picture);
    SpriteFrame* frame() const { return mPicture; }

    float percentage() const { return mPercentage; }
    /// Clamped to 0 to 100.
    void setPercentage(float percentage);

    explicit ProgressBar(SpriteFrame* picture);

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    RefPtr<SpriteFrame> mPicture;
    float mPercentage = 0;
};

/// The action that fills or drains a progress bar.
IntervalAction* progressFromTo(float seconds, float fromPercentage, float toPercentage);

}  // namespace lw
