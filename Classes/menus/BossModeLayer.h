// Boss mode: pages through the nine bosses, and opens the difficulty dialog for one that is not locked.
#pragma once

#include "core/ObjectArray.h"
#include "shell/ScreenSwitchLayer.h"
#include "ui/Button.h"

namespace lw::game {

class BossModeLayer : public ScreenSwitchLayer {
public:
    static BossModeLayer* create() { return make<BossModeLayer>(); }

    void backOpenLayer() override;

    BossModeLayer();

private:
    void bind(Bindings& layout) override;
    void onNodeLoaded() override;

    void onPageLeftclicked();
    void onPageRightclicked();
    void onBossBattleclicked();

    void showPage(int index);

    RefPtr<Node> mShowBossNode;
    RefPtr<Sprite> mBossBattleLockVar;
    RefPtr<Button> mLeftArrowVar;
    RefPtr<Button> mRightArrowVar;
    RefPtr<BitmapLabel> mBossModeCountVar;

    RefPtr<ObjectArray<Sprite>> mOpenPictures = ObjectArray<Sprite>::create();
    RefPtr<ObjectArray<Sprite>> mLockedPictures = ObjectArray<Sprite>::create();
    int mPageIndex = 0;  // the boss's number less one
};

using BossModeLayerLoader = LayerLoader<BossModeLayer>;

}  // namespace lw::game
