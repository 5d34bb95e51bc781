/*
 * Settles a won boss fight while the screen loads: it shows the gold, pays it with the coin bonus
 * and raises the boss's stored difficulty. The boss comes from the save and the beaten difficulty
 * from the complex tag, which the destructor clears. Closing goes to the hub and drops the
 * battle's pictures and pointers.
 */
#include "menus/BossWinLayer.h"

#include "data/Documents.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "shell/Pictures.h"
#include "shell/Sounds.h"

namespace lw::game {
namespace {

/// The new balance is worked out in single precision, which decides how its last coin is rounded.
void payCoins(int gold) {
    if (gold <= 0) return;
    const int balance = GameData::getDataByKey(KEY_COINS);
    const float earned = static_cast<float>(gold) * (1 + GameData::getFloatDataByKey(KEY_COIN_BONUS) / 100);
    const double newBalance = static_cast<float>(balance) + earned;
    // Only the gain is added: a balance of 100, 50 gold and a bonus of 10 add about 55.
    GameData::addToData(KEY_COINS, newBalance - balance);
}

void openNextDifficulty(int boss, int beaten) {
    // Both numbers come from outside, and `boss` becomes an array index.
    if (boss < 1 || boss > kBossCount || beaten < 1) return;
    const SaveKey key = BOSS_COMPLEXITY[boss - 1];
    // With 2 stored, beating 1 writes 2 again and beating 2 writes 3.
    if (GameData::getDataByKey(key) < kDifficultyCount) GameData::saveDataByKeyValue(key, beaten + 1);
}

}  // namespace

const ScreenFile screens::kBossVictory{"BossWinLayer.ccbi", "BossWinLayer", BossWinLayerLoader::loader()};

BossWinLayer::~BossWinLayer() {
    gameConfig().setComplexTag(0);
}

void BossWinLayer::bind(Bindings& layout) {
    layout.member("mBossWinLable", mBossWinLable);
    layout.button("mBossWinbackClicked", this, &BossWinLayer::onCloseLayerClicked);
}

void BossWinLayer::onNodeLoaded() {
    const int gold = gameConfig().getGoldValue();
    mBossWinLable->setText(std::to_string(gold));
    payCoins(gold);
    openNextDifficulty(getDataByKey(KEY_BOSS_MODE_BOSS), gameConfig().getComplexTag());
}

void BossWinLayer::onCloseLayerClicked() {
    playSound(sound::kBack);
    replaceLayer(screens::kHub);
    dropAllPictures();
    gamelayer = nullptr;
    mHero = nullptr;
    mPropsBatchNode = nullptr;
}

}  // namespace lw::game
