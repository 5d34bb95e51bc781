// The fixture of tests that fight: it opens a battle through the loading screen, and can set a stage on which
// nothing moves but the hero's shots.
#pragma once

#include "GameTest.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "enemies/LevelManager.h"
#include "enemies/Monster.h"

namespace lw::game {

class BattleTest : public GameTest {
protected:
    /// A player past the tutorial, in level mode, who holds no items.
    explicit BattleTest(playtest::Options options = {}) : GameTest(std::move(options)) {
        skipTutorial();
        saveDataByKeyValue(KEY_GAME_MODE, kLevelMode);
        saveDataByKeyValue(KEY_REVIVE_ITEMS, 0);
        saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 0);
    }

    /// Returns when the scene has faded in, with the hero still flying in.
    void openBattle(int level = 2, HeroNumber hero = HeroNumber::Pellan) {
        saveDataByKeyValue(KEY_CURRENT_LEVEL, level);
        saveDataByKeyValue(KEY_HERO_NAME, nameOf(hero));
        ScreenSwitchLayer::replaceLayer(screens::kLoading);
        until("LoadingLayer");
        until("GameLayer");
    }

    /// Returns in the step in which the hero arrives.
    void startBattle(int level = 2, HeroNumber hero = HeroNumber::Pellan) {
        openBattle(level, hero);
        ASSERT_TRUE(waitFor([] { return gamelayer->mRegrationButtonVar->isTouchable(); }, 4));
    }

    /// The same, and no wave ever comes.
    void startQuietBattle(int level = 2, HeroNumber hero = HeroNumber::Pellan) {
        startBattle(level, hero);
        find<LevelManager>()->removeFromParent();
    }

    /// A monster that stays where it is, does no harm and drops nothing. Its hit box is 60 square.
    static Monster* placeMonster(Point position, int hp, int score = 10) {
        const MonsterElementConfig type{.monsterId = 1,
                                        .hpValue = hp,
                                        .score = score,
                                        .standByFPS = 2,
                                        .width = 60,
                                        .height = 60,
                                        .picPath = 1};
        Monster* monster = Monster::create(gamelayer->mEffects, type, {});
        monster->setPosition(position);
        gamelayer->mCollisionLayer->monsterBatchNode(1)->addChild(monster);
        mMonsterArary->add(monster);
        monster->commandMonsterBeganFight();
        return monster;
    }
};

}  // namespace lw::game
