/*
 * Ties five hero cards to their layout nodes and keeps their marks and locks in step with the
 * game's state. A press goes through pick, which either turns the tutorial text or switches the
 * preview on gameStartLayer and moves the mark. Locks are polled from update, because ownership
 * can change while this layer stays open.
 */
#include "menus/HeroSelectLayer.h"

#include <functional>

#include "core/Log.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "menus/GameIntroduce.h"
#include "scene/ParticleSystem.h"
#include "shell/Sounds.h"

namespace lw::game {

const ScreenFile screens::kHeroStrip{"HeroSelectLayer.ccbi", "HeroSelectLayer",
                                     HeroSelectLayerLoader::loader()};

void HeroSelectLayer::bind(Bindings& layout) {
    layout.member("mHeroBattleNode", mHeroBattleNode);
    int number = 0;
    // Numbers follow the order of mCards, so the second card binds mPaticles02Var and
    // mPlayer02BalckNode. The highlight goes by the hero's name instead.
    for (Card& card : mCards) {
        ++number;
        layout.member(formatted("mPaticles%02dVar", number), card.marker);
        layout.member(formatted("m%sBattleSVar", nameOf(card.hero)), card.highlight);
        if (card.hero != HeroNumber::Pellan)
            layout.member(formatted("mPlayer%02dBalckNode", number), card.lock);
    }
    layout.button("mPlayer01Clicked", this, &HeroSelectLayer::onPlayer01Clicked);
    layout.button("mPlayer02Clicked", this, &HeroSelectLayer::onPlayer02Clicked);
    layout.button("mPlayer03Clicked", this, &HeroSelectLayer::onPlayer03Clicked);
    layout.button("mPlayer04Clicked", this, &HeroSelectLayer::onPlayer04Clicked);
    layout.button("mPlayer05Clicked", this, &HeroSelectLayer::onPlayer05Clicked);
}

void HeroSelectLayer::onNodeLoaded() {
    for (const Card& card : mCards) card.marker->addChild(ParticleSystem::create("Particles/selected.plist"));
    // If the chosen hero is not owned, no card is marked here and the show name keeps its earlier
    // value.
    if (isOwned(chosenHero())) {
        markChosen(chosenHero());
        gameConfig().setShowName(nameOf(chosenHero()));
    }
    unlockOwned();
    scheduleUpdate();
}

void HeroSelectLayer::update(float /*seconds*/) {
    unlockOwned();  // a hero can be won in the summon screen, which opens over this one
}

void HeroSelectLayer::pick(int number) {
    // While the tutorial holds the input, a press on a card only turns the text, and does nothing
    // if no text is open.
    if (!getBoolDataByKey(KEY_TUTORIAL_INPUT_FREE)) {
        if (auto* text = dynamic_cast<GameIntroduce*>(childByTag(GameStartLayer::kTextTag))) text->nextLine();
        return;
    }

    const Card& card = mCards[number - 1];
    logLine("%02d", number);
    playSound(sound::kPick);
    if (gameStartLayer) std::invoke(card.switchPreview, *gameStartLayer);
    markChosen(card.hero);
}

void HeroSelectLayer::markChosen(HeroNumber hero) {
    for (const Card& card : mCards) {
        card.marker->setVisible(card.hero == hero);
        card.highlight->setVisible(card.hero == hero);
    }
}

void HeroSelectLayer::unlockOwned() {
    for (const Card& card : mCards) {
        // A visible lock doubles as the flag for work still to do. Once it is hidden the card is
        // skipped, so callChangBuyNode runs once for an unlocked hero and not on each frame.
        if (!card.lock || !card.lock->isVisible() || !isOwned(card.hero)) continue;
        if (gameStartLayer) gameStartLayer->callChangBuyNode();
        card.lock->setVisible(false);
    }
}

}  // namespace lw::game
