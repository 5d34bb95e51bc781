// The base of every object in a battle: what hit tests and the kill credit ask of it, and the scripted
// flights with which a hero enters and leaves.
#pragma once

#include <string>

#include "actions/Actions.h"
#include "scene/Sprite.h"

namespace lw::game {

class UnitSprite : public Sprite {
public:
    /// The tag of the flame that a hero trails while it flies in.
    static constexpr int kFlameTag = 201;

    /// Retires the object: it has been killed, spent or picked up.
    virtual void destroy() = 0;
    /// Reacts to a hit whose damage has already been dealt.
    virtual void hurt() {}
    /// The hit box.
    virtual Rect coolideRect() const = 0;
    /// False once the object no longer counts.
    virtual bool isActive() const { return true; }
    virtual void explodObjects() {}
    /// What it is worth when it is picked up.
    virtual int getObjectsValue() const { return 0; }
    /// A drop's `DropKind`.
    virtual int getObjectIndex() const { return 1; }
    /// What killing it adds to the score.
    virtual int getMonsterScore() const { return 0; }

    /// A new sprite that shows `firstFrame`, and then loops the frames 1 to `count` of `pattern`.
    static Sprite* ccAnimationLoader(const std::string& firstFrame, const std::string& pattern,
                                     float secondsPerFrame, int count);
    /// Pulses for ever.
    static void zoomOutAndInRF(Node* node, float seconds, float factor);
    /// Pulses once.
    static void zoomOutAndIn(Node* node, float seconds, float factor);
    /// Plays nothing: what is to be heard goes through `playEffectIfOn`.
    static void playSound(const std::string& /*file*/, bool /*loop*/ = false) {}

    /// Flies in from below and starts the battle.
    void heroEnterAction();
    /// Flies in after a revive and opens fire.
    void reviveEnter();
    /// Flies out at the top of a battle that is won.
    void heroExit();
    /// One part, 1 to 5 from the left, of the tutorial's group entrance. Only part 3 stays on the stage,
    /// and part 5 starts the battle.
    void herosEnterAction(Point peak, int mode);
    /// Puts out the flame and, in a battle, slows the map to its cruising speed.
    void removeThunder();

private:
    void lightFlame();
    void removeHeroChilds();
    void removeHeros() { removeFromParent(); }
    void callGameLayer();
    void heroStartAttack();
    void gameOver();
};

}  // namespace lw::game
