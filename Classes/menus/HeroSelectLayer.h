// The row of five hero cards that scrolls on the preparation screen. It marks the hero on show and darkens
// those that are not owned. Any card, a locked one too, switches the preview.
#pragma once

#include <array>

#include "shell/ScreenSwitchLayer.h"

namespace lw::game {

class HeroSelectLayer : public ScreenSwitchLayer {
public:
    static HeroSelectLayer* create() { return make<HeroSelectLayer>(); }

private:
    struct Card {
        HeroNumber hero;
        RefPtr<Node> marker{};  // carries the sparks around the chosen card
        RefPtr<Sprite> highlight{};
        RefPtr<Node> lock{};  // Pellan has none
    };

    void bind(Bindings& layout) override;
    void onNodeLoaded() override;
    void update(float seconds) override;

    /// The cards are numbered from the left, from 1.
    void onPlayerClicked(int number);
    void markChosen(HeroNumber hero);
    void showLocks();

    RefPtr<Node> mHeroBattleNode;
    std::array<Card, std::size(kHeroes)> mCards{{{HeroNumber::Pellan},
                                                 {HeroNumber::Verdax},
                                                 {HeroNumber::Tavik},
                                                 {HeroNumber::Kestrin},
                                                 {HeroNumber::Ravok}}};
};

using HeroSelectLayerLoader = LayerLoader<HeroSelectLayer>;

}  // namespace lw::game
