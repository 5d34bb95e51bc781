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

bool hasLeftWindow(Point point) {
    return point.x < 0 || point.x >= winSize.width || point.y < 0 || point.y > winSize.height;
}

void outlineHitBox(Renderer& renderer, const UnitSprite& unit) {
    if (!gameConfig().getIsDraw()) return;
    constexpr Color kGrey{100, 100, 100};
    const Rect box = unit.coolideRect();
    for (const float x : {box.x, box.right()}) renderer.fill({x, box.y, 1, box.height}, {}, kGrey);
    for (const float y : {box.y, box.top()}) renderer.fill({box.x, y, box.width, 1}, {}, kGrey);
}

}  // namespace lw::game
