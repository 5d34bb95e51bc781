// How screens give back the memory of pictures. Whatever is on show keeps its own.
#pragma once

#include "host/Services.h"
#include "render/SpriteFrame.h"

namespace lw::game {

inline void dropUnusedPictures() {
    spriteFrameCache().removeUnusedFrames();
    textureCache().removeUnusedTextures();
}

/// After this a sheet must be loaded again before its frames can be named.
inline void dropAllPictures() {
    spriteFrameCache().clear();
    textureCache().removeAllTextures();
}

}  // namespace lw::game
