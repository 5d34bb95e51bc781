// The game's music and effects, and the rule that the player's two switches silence them.
#pragma once

#include <string>

namespace lw::game {

namespace music {
constexpr const char* kMenu = "music/bg/BMG_001.mp3";
constexpr const char* kBattle = "music/bg/BMG_002.mp3";
}  // namespace music

namespace sound {
constexpr const char* kClick = "music/ui/ui-clicked.mp3";
constexpr const char* kPick = "music/ui/ui-clicked002.mp3";
constexpr const char* kConfirm = "music/ui/ui-confirm.mp3";
constexpr const char* kCancel = "music/ui/ui-cancle.mp3";
constexpr const char* kBack = "music/ui/ui-back.mp3";
constexpr const char* kBuy = "music/ui/ui-buy.mp3";
constexpr const char* kStart = "music/ui/ui-start.mp3";
constexpr const char* kShop = "music/ui/ui-shop.mp3";
constexpr const char* kLocked = "music/ui/ui-shop-clicked.mp3";
constexpr const char* kSwitchOn = "music/ui/switch-on.mp3";
constexpr const char* kSwitchOff = "music/ui/switch-off.mp3";

constexpr const char* kHit = "music/sound/hit01.mp3";
constexpr const char* kLargeMonsterDies = "music/sound/monster-die01.mp3";
constexpr const char* kSmallMonsterDies = "music/sound/monster-die02.mp3";
constexpr const char* kCoin = "music/sound/pickup-coins01.mp3";
constexpr const char* kPowerUp = "music/sound/pickup-upgrade01.mp3";
constexpr const char* kHealth = "music/sound/pickup-heath01.mp3";
constexpr const char* kOrb = "music/sound/pickup-ball01.mp3";
}  // namespace sound

/// Plays the effect if the sound switch is on.
void playEffectIfOn(const std::string& file, bool loop = false);

/// Starts the menu music if the music switch is on and nothing is playing.
void startMenuMusic();

}  // namespace lw::game
