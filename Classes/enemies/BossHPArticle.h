// The boss's hit-point bar: one coloured layer for each phase. The top one shrinks with the running phase
// and uncovers the colour of the next. Its position is its bottom left corner.
#pragma once

#include <vector>

#include "scene/Sprite.h"
#include "ui/ProgressBar.h"

namespace lw::game {

class Boss;

class BossHPArticle : public Sprite {
public:
    static BossHPArticle* createBossHpArticle(int phases) { return make<BossHPArticle>(phases); }

    explicit BossHPArticle(int phases);

    void bossHpChange(const Boss& boss);
    /// The next phase's colour becomes the top layer, full.
    void hChangeColor();

    const ProgressBar& topBar() const { return *mTopBar; }

private:
    RefPtr<ProgressBar> mTopBar;
    std::vector<RefPtr<Sprite>> mLowerLayers;  // the next phase's is the last
};

}  // namespace lw::game
