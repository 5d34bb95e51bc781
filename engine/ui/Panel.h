// A picture stretched to any size. Its border keeps its thickness and its corners their shape.
#pragma once

#include "render/SpriteFrame.h"
#include "scene/Node.h"

namespace lw {

class Panel : public Node {
public:
    /// `border` is in design points. The panel starts as large as the picture, which may be null.
    Panel(SpriteFrame* picture, float border);

    SpriteFrame* frame() const { return mPicture; }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    RefPtr<SpriteFrame> mPicture;
    float mBorder;
};

}  // namespace lw
