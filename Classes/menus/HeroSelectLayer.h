// The row of five hero cards that scrolls on the preparation screen. It marks the hero on show and darkens
// those that are not owned. Any card, a locked one too, switches the preview.
#pragma once

#include <array>

#include "menus/GameStartLayer.h"
#include "shell/ScreenSwitchLayer.h"

namespace lw::game {

class HeroSelectLayer : public ScreenSwitchLayer {
public:
    static HeroSelectLayer* create() { return make<HeroSelectLayer>(); }

private:
    struct Card {
        HeroNumber hero;
        void (GameStartLayer::*switchPreview)();
        RefPtr<Node> marker{};  // carries the sparks around the chosen card
        RefPtr<Sprite> highlight{};
        RefPtr<Node> lock{};  // Pellan has none
    };

    void bind(Bindings& layout) override;
    void onNodeLoaded() override;
    void update(float seconds) override;

    // The cards are numbered from the left.
    void onPlayer01Clicked() { pick(1); }
    void onPlayer02Clicked() { pick(2); }
    void onPlayer03Clicked() { pick(3); }
    void onPlayer04Clicked() { pick(4); }
    void onPlayer05Clicked() { pick(5); }

    void pick(int number);
    void markChosen(HeroNumber hero);
    void unlockOwned();

    RefPtr<Node> mHeroBattleNode;
    std::array<Card, std::size(kHeroes)> mCards{{
        {HeroNumber::Pellan, &GameStartLayer::player01Clicked},
        {HeroNumber::Verdax, &GameStartLayer::player02Clicked},
        {HeroNumber::Tavik, &GameStartLayer::player03Clicked},
        {HeroNumber::Kestrin, &GameStartLayer::player04Clicked},
        {HeroNumber::Ravok, &GameStartLayer::player05Clicked},
    }};
};

using HeroSelectLayerLoader = LayerLoader<HeroSelectLayer>;

}  // namespace lw::game
