// How battle objects and screens find each other. None of these pointers owns anything: each reads null
// once its object is gone, so no destructor needs to clear one, and none can clear one that already points
// at a newer object. The arrays belong to the screens that create them.
#pragma once

#include "core/Geometry.h"
#include "core/ObjectArray.h"

namespace lw {
class Sprite;
class SpriteBatchNode;
}  // namespace lw

namespace lw::game {

class Boss;
class BossHPArticle;
class BossModeLayer;
class DropObjects;
class GameLayer;
class GameStartLayer;
class GetLotteryLayer;
class Hero;
class HeroLaser;
class HeroUpgradeLayer;
class LevelLayer;
class Monster;
class MonsterPath;
class ScreenBaseLayer;
class TemplateALayer;
class UnitSprite;

/// The window in design points; zero until a screen has set it.
inline Size winSize;

// The battle.
inline WeakPtr<GameLayer> gamelayer;
inline WeakPtr<Hero> mHero;  // null between a death and the revive
inline WeakPtr<Boss> mBoss;
inline WeakPtr<BossHPArticle> bBossHPArticle;
inline WeakPtr<MonsterPath> mMonsterPath;
inline WeakPtr<SpriteBatchNode> mPropsBatchNode;  // the parent of every drop
inline WeakPtr<ObjectArray<Monster>> mMonsterArary;
inline WeakPtr<ObjectArray<DropObjects>> mObjectArary;
inline WeakPtr<ObjectArray<HeroLaser>> mHeroLaserArray;
inline WeakPtr<ObjectArray<UnitSprite>> mCollsionArray;

// The menus.
inline WeakPtr<TemplateALayer> templateALayer;
inline WeakPtr<ObjectArray<ScreenBaseLayer>> m_pobScenesStack;  // the hub's sub-screens, the newest last
inline WeakPtr<LevelLayer> levelLayer;
inline WeakPtr<GameStartLayer> gameStartLayer;
inline WeakPtr<HeroUpgradeLayer> heroUpgradeLayer;
inline WeakPtr<GetLotteryLayer> getLotteryLayer;
inline WeakPtr<BossModeLayer> bossModeLayer;
inline WeakPtr<ObjectArray<Sprite>> m_BossModeStack;       // the pictures of the open bosses
inline WeakPtr<ObjectArray<Sprite>> m_BossModeCloseStack;  // and of the locked ones

}  // namespace lw::game
