// Sprite: a node that shows one picture, anchored at its centre and as large as that picture.
// SpriteBatchNode: the parent of many sprites from one sheet, which then cost a single draw call.
#pragma once

#include <string>

#include "render/SpriteFrame.h"
#include "scene/Node.h"

namespace lw {

class Sprite : public Node {
public:
    /// A sprite without a picture, and so without a size.
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(const std::string& file);
    /// From the sprite-frame cache.
    static Sprite* createWithFrame(const std::string& frameName);

    /// Null, which is what a missing picture yields, changes nothing.
    void setFrame(SpriteFrame* frame);
    void setFrame(const std::string& frameName);
    SpriteFrame* frame() const { return mFrame; }

    /// Mirrors the picture, not the children.
    void setFlipX(bool flipped) { mFlipped = flipped; }

    void setBlend(Blend blend) { mBlend = blend; }
    Blend blend() const { return mBlend; }

    Sprite() { setAnchor({0.5f, 0.5f}); }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    RefPtr<SpriteFrame> mFrame;
    Blend mBlend = Blend::Normal;
    bool mFlipped = false;
};

/// The renderer joins neighbouring quads of one texture by itself. This node holds the texture, and reports
/// a child from another sheet, which would break the run.
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& textureFile) {
        return make<SpriteBatchNode>(textureFile);
    }

    explicit SpriteBatchNode(const std::string& textureFile);

protected:
    void onChildAdded(Node& child) override;

private:
    std::string mTextureFile;
    RefPtr<Texture> mTexture;
};

}  // namespace lw
