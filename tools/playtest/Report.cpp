/*
 * Turns the visible stage, and the figures of the battle and the engine, into JSON. The tree asks
 * each visible node, by dynamic casts, for what its type has to show, and leaves out a key that
 * does not apply. The state keeps its keys and uses null instead. Reading the state also empties
 * the player's lists of sounds and level events, so it changes what the next reading gives.
 */
#include "Report.h"

#include <optional>

#include "Player.h"
#include "Stage.h"
#include "audio/Audio.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "enemies/Boss.h"
#include "host/Services.h"
#include "menus/NewbieGuide.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "services/Package.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"

namespace lw::playtest {
namespace {

template <class Range>
Json::Value arrayOf(const Range& items) {
    // Made an array from the start, so that an empty range is written as [] and not as null.
    Json::Value array(Json::arrayValue);
    for (const auto& item : items) array.append(item);
    return array;
}

const SpriteFrame* pictureOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->frame();
    if (const auto* button = dynamic_cast<const Button*>(&node)) return button->frame();
    if (const auto* panel = dynamic_cast<const Panel*>(&node)) return panel->frame();
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) return bar->frame();
    return nullptr;
}

/// In the world.
std::optional<Rect> boxOf(Node& node) {
    // The first type that matches decides, so the order matters for a node that is more than one
    // of these.
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->toWorld().apply(label->extent());
    if (dynamic_cast<const Control*>(&node)) return node.worldBox();
    if (const auto* unit = dynamic_cast<const game::UnitSprite*>(&node)) return unit->coolideRect();
    if (const auto* guide = dynamic_cast<const game::NewbieGuide*>(&node)) return guide->clickScope();
    return std::nullopt;
}

Json::Value describe(Node& node) {
    Json::Value entry;
    entry["class"] = classNameOf(node);
    entry["x"] = node.worldPosition().x;
    entry["y"] = node.worldPosition().y;
    if (const SpriteFrame* picture = pictureOf(node)) entry["frame"] = picture->name();
    if (const auto* label = dynamic_cast<const Label*>(&node)) entry["text"] = label->text();
    if (const auto* button = dynamic_cast<const Button*>(&node); button && !button->callbackName().empty()) {
        entry["callback"] = button->callbackName();
    }
    if (const auto box = boxOf(node))
        entry["box"] = arrayOf(std::vector{box->x, box->y, box->width, box->height});
    return entry;
}

}  // namespace

Json::Value describeTree() {
    Json::Value nodes(Json::arrayValue);
    for (Node* node : visibleNodes()) nodes.append(describe(*node));
    return nodes;
}

Json::Value describeState(Player& player) {
    const game::GameConfig& battle = game::gameConfig();
    Json::Value state;
    state["hp"] = battle.getHeroHpValue();
    state["gold"] = battle.getGoldValue();
    state["score"] = battle.getScoreValue();
    state["kills"] = battle.getKillMonsterTotal();
    // Null while there is no boss. The key itself stays, so a script can say `check bossHp null`.
    state["bossHp"] = game::mBoss ? Json::Value(game::mBoss->getBHp()) : Json::Value();
    // Json::Value takes only certain integer types, and the cast picks one of them.
    state["objects"] = static_cast<Json::UInt64>(Ref::liveCount());
    state["music"] =
        audio().isBackgroundMusicPlaying() ? Json::Value(audio().backgroundMusic()) : Json::Value();
    state["quit"] = director().hasEnded();
    state["missing"] = arrayOf(package().missing());
    // Taken, not copied: a second call straight after this one gives two empty lists.
    state["sounds"] = arrayOf(player.takeSounds());
    state["analytics"] = arrayOf(player.takeAnalytics());
    return state;
}

}  // namespace lw::playtest
