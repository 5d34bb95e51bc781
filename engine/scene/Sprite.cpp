/*
 * Draws a picture frame as one quad, and checks that the sprites put under a batch node share its
 * texture. Creation by file or by name ends in the same setFrame, which also sets the node's size.
 */
#include "scene/Sprite.h"

#include "host/Services.h"
#include "render/Renderer.h"
#include "services/Package.h"

namespace lw {

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    sprite->setFrame(SpriteFrame::ofFile(file));
    return sprite;
}

Sprite* Sprite::createWithFrame(const std::string& frameName) {
    Sprite* sprite = create();
    sprite->setFrame(frameName);
    return sprite;
}

void Sprite::setFrame(SpriteFrame* frame) {
    if (!frame) return;
    mFrame = frame;
    setContentSize(frame->size());
}

void Sprite::setFrame(const std::string& frameName) {
    setFrame(spriteFrameCache().frame(frameName));
}

void Sprite::draw(Renderer& renderer, const DrawState& state) const {
    if (!mFrame) return;
    const Size size = mFrame->size();
    // Starting at the right edge with a negative width mirrors the picture within the same area.
    const Rect place = mFlipped ? Rect{size.width, 0, -size.width, size.height} : Rect::of(size);
    renderer.draw(mFrame->texture(), mFrame->pixels(), place, state, color(), mBlend);
}

SpriteBatchNode::SpriteBatchNode(const std::string& textureFile)
    : mTextureFile(textureFile), mTexture(textureCache().load(textureFile)) {}

void SpriteBatchNode::onChildAdded(Node& child) {
    const auto* sprite = dynamic_cast<const Sprite*>(&child);
    // Compares the texture objects themselves. A mismatch is only reported, and a frame set after
    // adding is not compared.
    if (sprite && sprite->frame() && &sprite->frame()->texture() != mTexture.get()) {
        package().reportMissing(sprite->frame()->name() + " on " + mTextureFile);
    }
}

}  // namespace lw
