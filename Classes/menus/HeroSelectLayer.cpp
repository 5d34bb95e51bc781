#include "menus/HeroSelectLayer.h"

#include "core/Log.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "menus/GameStartLayer.h"
#include "scene/ParticleSystem.h"
#include "shell/Sounds.h"

namespace lw::game {

const ScreenFile screens::kHeroStrip{"HeroSelectLayer.ccbi", "HeroSelectLayer",
                                     HeroSelectLayerLoader::loader()};

void HeroSelectLayer::bind(Bindings& layout) {
    layout.member("mHeroBattleNode", mHeroBattleNode);
    int number = 0;
    for (Card& card : mCards) {
        ++number;
        layout.member(formatted("mPaticles%02dVar", number), card.marker);
        layout.member(formatted("m%sBattleSVar", nameOf(card.hero)), card.highlight);
        if (card.hero != HeroNumber::Pellan)
            layout.member(formatted("mPlayer%02dBalckNode", number), card.lock);
        layout.button(formatted("mPlayer%02dClicked", number), this, &HeroSelectLayer::onPlayerClicked,
                      number);
    }
}

void HeroSelectLayer::onNodeLoaded() {
    for (const Card& card : mCards) card.marker->addChild(ParticleSystem::create("Particles/selected.plist"));
    if (isOwned(chosenHero())) {
        markChosen(chosenHero());
        gameConfig().setShowName(nameOf(chosenHero()));
    }
    showLocks();
    scheduleUpdate();
}

void HeroSelectLayer::update(float /*seconds*/) {
    showLocks();  // a hero can be won in the summon screen, which opens over this one
}

void HeroSelectLayer::onPlayerClicked(int number) {
    if (!getBoolDataByKey(KEY_TUTORIAL_INPUT_FREE)) return;

    const HeroNumber hero = mCards[number - 1].hero;
    logLine("%02d", number);
    playSound(sound::kPick);
    if (gameStartLayer) gameStartLayer->playerClicked(hero);
    markChosen(hero);
}

void HeroSelectLayer::markChosen(HeroNumber hero) {
    for (const Card& card : mCards) {
        card.marker->setVisible(card.hero == hero);
        card.highlight->setVisible(card.hero == hero);
    }
}

void HeroSelectLayer::showLocks() {
    for (const Card& card : mCards) {
        if (card.lock) card.lock->setVisible(!isOwned(card.hero));
    }
}

}  // namespace lw::game
