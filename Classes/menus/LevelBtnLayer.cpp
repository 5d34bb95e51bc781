/*
 * Turns a press on the level map into the saved choice of a level and closes the map. On entry the
 * count of cleared levels picks the timeline, and the tutorial stage decides whether a pointer is
 * added. mSureFunc stores the level and whether an award is due, then takes this layer away and
 * lets levelLayer bring in the next screen.
 */
#include "menus/LevelBtnLayer.h"

#include <algorithm>

#include "core/Log.h"
#include "data/Documents.h"
#include "data/Globals.h"
#include "menus/BuyDialogLayer.h"
#include "menus/LevelLayer.h"
#include "menus/NewbieGuide.h"
#include "shell/Sounds.h"
#include "shell/TemplateALayer.h"

namespace lw::game {
namespace {

constexpr Point kArrowCorner{-56, -40};
/// From a level's node to the centre of its button.
constexpr Point kToButton{-20, 0};

}  // namespace

LevelBtnLayer::~LevelBtnLayer() {
    logLine("~LevelBtnLayer()");
}

void LevelBtnLayer::bind(Bindings& layout) {
    layout.member("mArrowNode", mArrowNode);
    layout.member("mLevel01Node", mLevel01Node);
    layout.member("mLevel02Node", mLevel02Node);
    // All the level buttons share one handler, and the bound number tells them apart:
    // onLevelClicked07 calls mSureFunc(7).
    for (int level = 1; level <= kLevelCount; ++level)
        layout.button(formatted("onLevelClicked%02d", level), this, &LevelBtnLayer::mSureFunc, level);
    layout.button("onUnOpenLevelClicked", this, &LevelBtnLayer::onUnPassLevelClicked);
}

void LevelBtnLayer::onNodeLoaded() {
    arrowAnimation();
    guideChooseLevel();
}

void LevelBtnLayer::onEnter() {
    // Timelines are numbered from 1: none cleared plays level1, three cleared plays level4. The
    // clamp keeps a stray count from naming a timeline beyond kLevelCount + 1.
    runTimeline(formatted("level%d", std::clamp(getDataByKey(KEY_LEVELS_CLEARED), 0, kLevelCount) + 1));
    ScreenSwitchLayer::onEnter();
}

void LevelBtnLayer::arrowAnimation() {
    Node* arrow = getAnimationNode("Animations/ArrowMove.ccbi");
    if (!arrow) return;
    mArrowNode->addChild(arrow);
    arrow->setPosition(kArrowCorner);
}

void LevelBtnLayer::guideChooseLevel() {
    const auto pointAt = [this](const Node& level) {
        NewbieGuide::pointAt(*this, NewbieGuide::kLowZOrder, level.position() + kToButton);
    };
    if (isTutorialAt(tutorial::kPointAtLevel1)) pointAt(*mLevel01Node);
    if (isTutorialAt(tutorial::kPointAtLevel2) && getDataByKey(KEY_LEVELS_CLEARED) == 1)
        pointAt(*mLevel02Node);
}

void LevelBtnLayer::mSureFunc(int level) {
    const int cleared = getDataByKey(KEY_LEVELS_CLEARED);
    saveDataByKeyValue(KEY_CURRENT_LEVEL, level);
    playSound(sound::kConfirm);
    logLine("NUm:%d", level);
    logLine("LEVEL_MODE_AWARD:%d", cleared);
    // An award is due only for a level not cleared before. With three cleared, level 4 stores true
    // and level 2 stores false, which also wipes a value left by an earlier choice.
    saveBoolDataByKey(KEY_LEVEL_AWARD_PENDING, cleared < level);
    // Leaving the parent may release this object, so nothing after this line may touch a member.
    // The map is reached through the global levelLayer.
    removeFromParent();
    if (levelLayer) levelLayer->removeLevelLayer();
}

void LevelBtnLayer::onUnPassLevelClicked() {
    playSound(sound::kLocked);
    if (templateALayer) BuyDialogLayer::ask(*templateALayer, DialogKind::LevelUnPass);
}

}  // namespace lw::game
