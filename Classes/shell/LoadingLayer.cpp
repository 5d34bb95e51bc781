/*
 * Bridges the menus and the battle. Once the transition is over it empties the picture caches,
 * starts the tips and the countdown, and loads the sheets for the coming level. When the countdown
 * ends, loadingCallFunc opens the battle.
 */
#include "shell/LoadingLayer.h"

#include "actions/Actions.h"
#include "audio/Audio.h"
#include "battle/BattleSheets.h"
#include "core/Log.h"
#include "data/TutorialSteps.h"
#include "host/Services.h"
#include "scene/Director.h"
#include "services/Random.h"
#include "shell/Pictures.h"

namespace lw::game {
namespace {

constexpr float kLoadingSeconds = 3;
constexpr float kTipSeconds = 3;

constexpr const char* tips[] = {
    "Tips:Tavik的跟踪子弹总是能够准确的找到敌人并且击败他们！",
    "Tips:Verdax的激光子弹能够最直接的打击到敌人！",
    "Tips:角色强化对所有角色都有效果！",
    "Tips:子弹等级提升的越高，角色威力越强大！",
    "Tips:Tavik变身超级Torvan，跟踪子弹更加酷炫！",
    "Tips:Verdax变身，猛烈激光清扫一切障碍！",
    "Tips:Pellan变身大猩猩，无法匹敌的散弹威力强劲！",
    "Tips:小心躲避Boss的强力技能！",
    "Tips:升级子弹等级，一劳永逸！",
    "Tips:在战斗中可以通过获取子弹升级道具来暂时提升子弹威力，获得“战力提升”效果！",
    "Tips:战斗结束后，在战斗中获得的子弹威力提升效果将会清除。",
    "Tips:当通关变得很艰难的时候，记得去强化角色属性！",
    "Tips:在战斗中复活后，之前获得的子弹威力提升效果将被清除。",
};

constexpr const char* kCommonSheets[] = {kDropSheet, kEnemyBulletSheet, "Published-iOS/Hero/Supurt",
                                         "Published-iOS/Hero/Regration",
                                         "Published-iOS/LevelModeUI/LevelModeUI"};

void addSpriteFrame(const std::string& sheet) {
    spriteFrameCache().addSheet(sheet + ".plist");
}

// Loads boss pictures only for levels that are multiples of kLevelsPerBoss. If that were 5, level
// 15 would load sheet 3 and level 14 none.
void preLoadBossResoures(int level) {
    if (level % kLevelsPerBoss != 0) return;
    addSpriteFrame(formatted("Boss/BossRelated_%d", level / kLevelsPerBoss));
    addSpriteFrame("Boss/bossBullet");
}

}  // namespace

const ScreenFile screens::kLoading{"LoadingLayer.ccbi", "LoadingLayer", LoadingLayerLoader::loader()};

void LoadingLayer::bind(Bindings& layout) {
    layout.member("mNode", mNode);
    layout.member("mTipsVar", mTipsVar);
}

void LoadingLayer::onEnter() {
    ScreenSwitchLayer::onEnter();
    audio().end();
}

// The caches must be emptied before preLoadingGameResoures runs, or the battle's new sheets would
// be lost along with the old ones. The first tip is set directly, so that the label does not wait
// for the timer's first turn.
void LoadingLayer::onEnterTransitionDidFinish() {
    dropAllPictures();
    director().purgeCachedData();

    tipsFunction();
    schedule(&LoadingLayer::tipsFunction, kTipSeconds);
    mNode->runAction(sequence(delay(kLoadingSeconds), call(this, &LoadingLayer::loadingCallFunc)));
    ScreenSwitchLayer::onEnterTransitionDidFinish();
    preLoadingGameResoures();
}

void LoadingLayer::tipsFunction() {
    // The index is drawn from the size of the table, so tips can be added without a change here.
    // The same tip may come up twice running.
    mTipsVar->setText(tips[chance().below(std::size(tips))]);
}

void LoadingLayer::preLoadingGameResoures() {
    const int level = sheetLevel();
    preLoadBossResoures(level);
    for (int sheet = 1; sheet <= monsterSheetsOf(level); ++sheet) addSpriteFrame(monsterSheet(sheet));
    for (const char* sheet : kCommonSheets) addSpriteFrame(sheet);

    // Otherwise only the chosen hero's sheet is loaded, so no other hero's frames can be counted
    // on in the battle.
    if (level == 1 || isTutorialAt(tutorial::kSteeringText)) {  // all five fly in the tutorial's opening
        for (const HeroIdentity& hero : kHeroes) addSpriteFrame(heroSheet(hero.number));
    } else {
        logLine("%s", nameOf(chosenHero()));
        addSpriteFrame(heroSheet(chosenHero()));
    }
}

void LoadingLayer::loadingCallFunc() {
    audio().end();
    openGameLayer(screens::kBattle);
}

}  // namespace lw::game
