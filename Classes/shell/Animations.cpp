/*
 * Puts the engine's basic actions together into ready-made frame loops, pulses and bobbing moves
 * for a caller to run on its own nodes.
 */
#include "shell/Animations.h"

#include "host/Services.h"

namespace lw::game {

IntervalAction* playFrames(const std::string& pattern, float secondsPerFrame, int count) {
    return animate(spriteFrameCache().frames(pattern, count), secondsPerFrame);
}

Sprite* loopingSprite(const std::string& firstFrame, const std::string& pattern, float secondsPerFrame,
                      int count) {
    Sprite* sprite = Sprite::createWithFrame(firstFrame);
    sprite->runAction(repeatForever(playFrames(pattern, secondsPerFrame, count)));
    return sprite;
}

Action* pulse(float seconds, float factor) {
    return thereAndBack(scaleBy(seconds, factor));
}

// Each round ends where it began, so the node does not drift however long it bobs.
Action* bobForever(float seconds, Point offset) {
    return repeatForever(thereAndBack(moveBy(seconds, offset)));
}

}  // namespace lw::game
