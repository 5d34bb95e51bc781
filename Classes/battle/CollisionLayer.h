// The layer that holds a battle's sprite batches: the hero's bullets, the monsters of each sheet and the
// enemy bullets. Despite its name it tests no collisions.
#pragma once

#include <array>

#include "data/HeroNumber.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"

namespace lw::game {

class CollisionLayer : public Layer {
public:
    static constexpr int kMonsterSheetCount = 3;

    static CollisionLayer* creatLayer() { return make<CollisionLayer>(); }

    /// Replaces the hero batch, and all that is in it, with an empty one of that hero's sheet.
    void choiceHeroes(HeroNumber hero);
    void cleanHeroBatchNode();
    /// Makes the batches of the monster sheets that are asked for.
    void creatMonsterBatchNode(bool first, bool second, bool third);

    /// Null until a hero has been chosen.
    SpriteBatchNode* heroBatchNode() const { return mHeroBatchNode; }
    /// For the bullets of monsters, bombs and bosses.
    SpriteBatchNode* monsterBulletBatchNode() const { return mMonsterBulletBatchNode; }
    /// `sheet` is 1 to 3. Null if that batch has not been made.
    SpriteBatchNode* monsterBatchNode(int sheet) const;

    CollisionLayer();

private:
    RefPtr<SpriteBatchNode> mHeroBatchNode;
    RefPtr<SpriteBatchNode> mMonsterBulletBatchNode;
    std::array<RefPtr<SpriteBatchNode>, kMonsterSheetCount> mMonsterBatchNodes;
};

}  // namespace lw::game
