/*
 * Holds the checks shared by bullets and boss weapons, which read the current hero, boss and
 * settings from globals at each call.
 */
#include "enemies/EnemyRules.h"

#include "battle/Hero.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "enemies/Boss.h"
#include "render/Renderer.h"

namespace lw::game {

bool strikeHero(const Rect& box, int damage) {
    Hero* hero = mHero;
    if (!hero || hero->getIsHurt() || hero->getIsProtected()) return false;
    // The size is tested first so that a weapon without a live hit box, such as a bomb in flight,
    // cannot strike.
    if (box.size() == Size{} || !box.intersects(hero->coolideRect())) return false;

    const int hitPoints = gameConfig().getHeroHpValue();
    if (hitPoints >= 0) {
        gameConfig().setHeroHpValue(hitPoints - damage);
        hero->hurt();
    }
    return true;
}

bool isBossOut() {
    return !mBoss || mBoss->isHpOut();
}

// A point exactly on the top edge is still inside, but one on the right edge has left.
bool hasLeftWindow(Point point) {
    return point.x < 0 || point.x >= winSize.width || point.y < 0 || point.y > winSize.height;
}

void outlineHitBox(Renderer& renderer, const UnitSprite& unit) {
    constexpr Color kGrey{100, 100, 100};
    if (gameConfig().getIsDraw()) renderer.outline(unit.coolideRect(), kGrey);
}

}  // namespace lw::game
