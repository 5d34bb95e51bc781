// The screen over a won level. It shows and pays what the battle brought and records the progress. A first
// clear also pays the level's award and leads to a free summon.
//
// Everything is paid in the step that opens the screen, and is therefore saved together with the progress.
#pragma once

#include "shell/ModalLayer.h"

namespace lw::game {

class GameWinLayer : public ModalLayer {
public:
    static GameWinLayer* create() { return make<GameWinLayer>(); }

    ~GameWinLayer() override;

private:
    void bind(Bindings& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    static void clearCacheData();
    void gameWins();
    void gameAwards();
    void boxAniamtion();

    void onGetCoinClicked();
    void callOssary();
    void offerGift();
    void onCloseLayerClicked();

    RefPtr<BitmapLabel> mGetCoinsVar;  // the first-clear award
    RefPtr<BitmapLabel> mGetGoldVar;
    RefPtr<BitmapLabel> mGetScoreVar;
    RefPtr<BitmapLabel> mKillMonsterTotalVar;
    RefPtr<BitmapLabel> mKeepingKillVar;
    RefPtr<Node> mBoxCloseNode;
    RefPtr<Node> mBackLevelNode;
};

using GameWinLayerLoader = LayerLoader<GameWinLayer>;

}  // namespace lw::game
