/*
 * Hangs one sprite batch per sheet under a single layer at fixed depths: monsters lowest, hero
 * bullets just above them, enemy bullets on top. The enemy bullet batch exists from construction
 * on, while the hero and monster batches wait until the battle asks for them.
 */
#include "battle/CollisionLayer.h"

#include "battle/BattleSheets.h"

namespace lw::game {
namespace {

constexpr int kMonsterZOrder = -104;
constexpr int kHeroBulletZOrder = -103;
constexpr int kEnemyBulletZOrder = -6;

SpriteBatchNode* addBatch(Node& layer, const std::string& sheet, int zOrder) {
    SpriteBatchNode* batch = SpriteBatchNode::create(sheet + ".png");
    layer.addChild(batch, zOrder);
    return batch;
}

}  // namespace

CollisionLayer::CollisionLayer() {
    mMonsterBulletBatchNode = addBatch(*this, kEnemyBulletSheet, kEnemyBulletZOrder);
}

void CollisionLayer::choiceHeroes(HeroNumber hero) {
    cleanHeroBatchNode();
    mHeroBatchNode = addBatch(*this, heroSheet(hero), kHeroBulletZOrder);
}

void CollisionLayer::cleanHeroBatchNode() {
    if (mHeroBatchNode) mHeroBatchNode->removeFromParent();
    mHeroBatchNode = nullptr;
}

void CollisionLayer::creatMonsterBatchNode(bool first, bool second, bool third) {
    const std::array wanted{first, second, third};
    for (int i = 0; i < kMonsterSheetCount; ++i) {
        // Sheets count from 1, slots from 0. A sheet not asked for keeps its null slot, which
        // monsterBatchNode passes on.
        if (wanted[i]) mMonsterBatchNodes[i] = addBatch(*this, monsterSheet(i + 1), kMonsterZOrder);
    }
}

SpriteBatchNode* CollisionLayer::monsterBatchNode(int sheet) const {
    return sheet >= 1 && sheet <= kMonsterSheetCount ? mMonsterBatchNodes[sheet - 1].get() : nullptr;
}

}  // namespace lw::game
