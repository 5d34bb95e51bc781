/*
 * Shows one tutorial text in the lower part of the window and moves the tutorial on when it is
 * tapped. The constructor builds the shade and the dialog and takes the touches; onTouchEnded
 * leads to nextLine, which starts what follows the stored step, counts the step on and removes the
 * box. The main menu supplies what follows the welcome, and followUpInBattle does so while there
 * is a battle.
 */
#include "menus/GameIntroduce.h"

#include "battle/GameLayer.h"
#include "data/Globals.h"
#include "host/Services.h"
#include "menus/MainMenu.h"
#include "menus/NewbieGuide.h"
#include "scene/Director.h"
#include "shell/Animations.h"
#include "ui/Button.h"

namespace lw::game {
namespace {

using Text = GameIntroduce::Text;

constexpr int kTouchPriority = -100;  // ahead of the pointers too
constexpr int kShadeAlpha = 200;

// On the frame.
constexpr Rect kTextBox{20, 45, 505, 115};
constexpr float kFontSize = 26;
constexpr float kCursorY = 40;
constexpr Point kCursorBob{0, 10};
constexpr float kCursorSeconds = 0.3f;

const char* wordsOf(Text text) {
    // There is no default case, so a compiler can warn of an enumerator that has no words.
    switch (text) {
        case Text::Welcome:
            return "欢迎您进入游戏！下面就有我来为您介绍基本的游戏操作！那么让我们开始冒险吧！";
        case Text::Steering: return "用手指按住屏幕进行滑动，就可以控制角色战斗了呃！";
        case Text::Monster: return "敌人出现了，控制您的角色击败敌人吧！";
        case Text::PowerUp: return "这是暴走道具，它能令角色获得强大的能量！";
        case Text::Transform:
            return "请点击左下角的变身按钮，变身后您的角色不但攻击力得到非凡的提升，外形也将变的十分炫酷！";
        case Text::Summon:
            return "恭喜您获得了一次免费召唤Ossary的机会！每天登录游戏都能免费进行一次召唤Ossary！"
                   "快来召唤Ossary吧！";
        case Text::Upgrade:
            return "请点击角色强化按钮，进入角色强化页面对角色的属性进行升级，令您的角色获得更强的战斗力！";
        case Text::Farewell: return "那么游戏介绍就到这里了，继续激战吧！少年！";
    }
    return "";
}

Sprite* makeDialog(const char* words) {
    Sprite* frame = Sprite::create("Boss/guideDialog.png");

    Sprite* guide = Sprite::create("Boss/guidance.png");
    guide->setAnchor({0.5f, 0});
    guide->setPosition(frame->contentSize().center());
    // Drawn behind the frame with its bottom edge at the frame's centre, so the frame lies over
    // its lower part.
    frame->addChild(guide, -1);

    TextLabel* label = TextLabel::create(words, "Verdana-Bold", kFontSize);
    label->setDimensions(kTextBox.size());
    label->setAlignment(Alignment::Left);
    label->setAnchor({0, 0});
    label->setPosition({kTextBox.x, kTextBox.y});
    frame->addChild(label);

    Sprite* cursor = Sprite::create("Boss/guidecursor.png");
    // One cursor width in from the right edge, as the anchor is not changed here.
    cursor->setPosition({frame->contentSize().width - cursor->contentSize().width, kCursorY});
    cursor->runAction(bobForever(kCursorSeconds, kCursorBob));
    frame->addChild(cursor);
    return frame;
}

// `step` is that of the text just read, not of the one to come. Steps without a follow-up here do
// nothing.
void followUpInBattle(GameLayer& battle, int step) {
    switch (step) {
        case tutorial::kSteeringText: NewbieGuide::showSlidingFinger(battle); break;
        case tutorial::kMonsterText:
            // A false result ends the guide at once, as it does for the first drop below.
            if (!NewbieGuide::showFirstMonster(battle)) battle.endGuideAndContinueGame();
            break;
        case tutorial::kPowerUpText:
            if (!NewbieGuide::showFirstDrop(battle, 1)) battle.endGuideAndContinueGame();
            break;
        case tutorial::kTransformText: NewbieGuide::showTransformButton(battle); break;
        default: break;
    }
}

}  // namespace

GameIntroduce* GameIntroduce::creatGameIntroduce(Text text, MainMenu* menu) {
    return make<GameIntroduce>(text, menu);
}

GameIntroduce::GameIntroduce(Text text, MainMenu* menu)
    : mMainMenu(menu), mCurrentGuidelinesId(text != Text::Welcome) {
    enableTouch(kTouchPriority);

    const Size window = director().winSize();
    Sprite* dialog = makeDialog(wordsOf(text));
    dialog->setPosition({window.width / 2, window.height / 4});
    ColorLayer* shade = ColorLayer::create(kBlack, kShadeAlpha);
    shade->addChild(dialog);
    addChild(shade);
}

void GameIntroduce::onTouchEnded(const Touch& /*touch*/) {
    nextLine();
}

void GameIntroduce::nextLine() {
    // Read before the count goes up, since both follow-ups compare it with the step whose text was
    // on show.
    const int step = getDataByKey(KEY_TUTORIAL_STEP);
    // The menu is held weakly, so one that has gone is skipped.
    if (step == tutorial::kWelcomeText && mMainMenu) mMainMenu->startGuide();
    if (gamelayer) followUpInBattle(*gamelayer, step);

    addToData(KEY_TUTORIAL_STEP, 1);
    // The preparation screen clears this flag when it puts up a text; closing the text sets it
    // again.
    saveBoolDataByKey(KEY_TUTORIAL_INPUT_FREE, true);
    // Comes last, because removal can destroy this box.
    removeFromParent();
}

}  // namespace lw::game
