/*
 * Builds the scrolling level map from three layouts on one parallax node and lets the player drag
 * it. It opens at a stop chosen by the number of cleared levels, and each drag is held between 0
 * and farthestOffset. Once a level is chosen, removeLevelLayer calls up the preparation screen and
 * takes the map down.
 */
#include "menus/LevelLayer.h"

#include <algorithm>

#include "core/Log.h"
#include "data/Documents.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "host/Services.h"
#include "menus/LevelBtnLayer.h"
#include "scene/Director.h"
#include "shell/Pictures.h"
#include "shell/TemplateALayer.h"

namespace lw::game {
namespace {

constexpr ScreenFile kJourney{"LevelTableView.ccbi", "LevelTableView", LevelScrollViewLoader::loader()};
constexpr ScreenFile kAir{"LevelMidLayer.ccbi", "LevelMidLayer", LevelMidLayerLoader::loader()};
constexpr ScreenFile kButtons{"LevelBtnLayer.ccbi", "LevelBtnLayer", LevelBtnLayerLoader::loader()};

constexpr int kDragPriority = 2;  // after the buttons
constexpr int kScrollerZOrder = -1;
constexpr int kScrollerTag = 405;
constexpr int kJourneyZOrder = -10;
constexpr int kButtonsZOrder = 10;
constexpr Point kScrollRatio{0, 1.5f};

// The scroller's offsets. layouts/parts/road.xml places the levels to suit them.

float startOffset(int levelsCleared) {
    constexpr int kLevelsPerStop = 6;
    constexpr float kStops[] = {0, -400, -820, -1150, -1550, -1950};
    if (levelsCleared < 1 || levelsCleared > kLevelCount) return 0;
    // Whole division groups the levels in sixes: 1 to 6 cleared give 0, 7 gives -400, 31 gives
    // -1950. Six stops cover 36 levels, so a larger kLevelCount needs more entries here.
    return kStops[(levelsCleared - 1) / kLevelsPerStop];
}

float farthestOffset() {
    constexpr float kTallWindow = 1136;
    // The more height a window shows, the less it has to scroll to reach the end of the road.
    return winSize.height >= kTallWindow ? -1900 : -2000;
}

}  // namespace

const ScreenFile screens::kLevelMap{"LevelLayer.ccbi", "LevelLayer", LevelLayerLoader::loader()};

LevelLayer::LevelLayer() {
    levelLayer = this;
    if (m_pobScenesStack) m_pobScenesStack->add(this);
}

LevelLayer::~LevelLayer() {
    logLine("~~LevelLayer()");
}

LevelScrollView::~LevelScrollView() {
    logLine("~~LevelScrollView()");
}

void LevelLayer::bind(Bindings& layout) {
    layout.button("mActiveClicked", this, &LevelLayer::onActiveClicked);
}

void LevelLayer::onNodeLoaded() {
    enableTouch(kDragPriority);
    // farthestOffset reads this shared size, so it has to be set before the first drag.
    winSize = director().winSize();

    mScroller = ParallaxNode::create();
    // The journey and the buttons must keep the same ratio, or the buttons would drift off the
    // painted road. The ratio of zero holds the air still.
    mScroller->addLayer(getNodeLayer(kJourney), kJourneyZOrder, kScrollRatio);
    mScroller->addLayer(getNodeLayer(kAir), 0, {0, 0});
    mScroller->addLayer(getNodeBtnLayer(kButtons), kButtonsZOrder, kScrollRatio);
    addChild(mScroller, kScrollerZOrder, kScrollerTag);
    mScroller->scrollTo({0, startOffset(getDataByKey(KEY_LEVELS_CLEARED))});
}

void LevelLayer::onEnter() {
    ScreenSwitchLayer::onEnter();
    dropAllPictures();
    director().purgeCachedData();
    gameConfig().setIsCancelResurrection(false);
}

void LevelLayer::onTouchMoved(const Touch& touch) {
    // On a tall window at -1890, a drag of -30 would give -1920 and is held at -1900.
    mScroller->scrollTo({0, std::clamp(mScroller->position().y + touch.delta.y, farthestOffset(), 0.0f)});
}

void LevelLayer::removeLevelLayer() {
    if (templateALayer) templateALayer->enterReadyLayer();
    removeFromParent();
    // Clearing the global tells those who test levelLayer that the map is gone. It is not a
    // member, so the write holds even if the removal has released this object.
    levelLayer = nullptr;
}

void LevelLayer::backOpenLayer() {
    if (templateALayer) templateALayer->addLayer(screens::kLevelMap);
}

}  // namespace lw::game
