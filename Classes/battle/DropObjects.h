// One pickup on the battle field. Once the hero's pickup area has touched it, or while a magnet runs, it
// homes in on the hero, and takes effect when it gets there.
#pragma once

#include "battle/UnitSprite.h"

namespace lw::game {

enum class DropKind { SmallCoin = 1, BigCoin, Inert, Health, Magnet, PowerUp, Orb };

class DropObjects : public UnitSprite {
public:
    /// `value` is coins, or for health a percentage of the hit points that the hero has left.
    static DropObjects* create(DropKind kind, int value, int frames) {
        return make<DropObjects>(kind, value, frames);
    }

    /// The hero's pickup area. There must be a hero.
    static Rect magnetRect();

    /// Marks the drop as picked.
    void destroy() override { mIsPicked = true; }
    /// In the parent's space, which is the world's while the scene is not shaking.
    Rect coolideRect() const override { return Rect::around(position(), contentSize()); }
    int getObjectsValue() const override { return mValue; }
    int getObjectIndex() const override { return static_cast<int>(mKind); }
    static int getObjectZOrder() { return -100; }
    static int getObjectTag() { return 150; }

    DropObjects(DropKind kind, int value, int frames);

private:
    void createObjects(int frames);
    void update(float seconds) override;
    void checkSliderUpdate();
    void removeObjectCallFunc();

    DropKind mKind;
    int mValue;
    bool mIsPicked = false;
};

}  // namespace lw::game
