// One transformation, from the press of the button to the hero's return. It is made while the battle is
// paused, and so is the only thing that moves until it resumes the battle itself.
//
//     0 s        the cut-in: a dark sky, the portrait, an explosion on the hero
//     1.6 s      the power form, shielded, for D = 5 s plus the whole seconds of the stored bonus
//     1.6 s + D  the shield drops and the explosion plays backwards
//     2.1 s + D  the hero attacks as before, and this node removes itself
#pragma once

#include "data/GameData.h"
#include "scene/Sprite.h"

namespace lw::game {

class GameLayer;
class Hero;

class HeroRegration : public Sprite, public GameData {
public:
    static HeroRegration* create(GameLayer& battle, Hero& hero) { return make<HeroRegration>(battle, hero); }

    /// Ends the power form at once. The hero's state and shield are left to the caller.
    void removeRegration();

    HeroRegration(GameLayer& battle, Hero& hero);

private:
    void doHeroRegration();
    void createExpoled();
    void createPlugin();
    void explodeCallfunc();
    void createRing();
    void cancelProtected();
    void heroRecoveryExplodeCallFunc();
    void createFinshExpoled();
    void heroRecoveryCallFunc();
    /// Takes off what the hero is wearing for the transformation and puts on `next`, which may be null.
    void wear(Sprite* next);

    GameLayer& mBattle;  // the parent
    RefPtr<Hero> mTransforming;
    RefPtr<Node> mDarkLayer;
    RefPtr<Sprite> mPortrait;
    RefPtr<Sprite> mWorn;
};

}  // namespace lw::game
