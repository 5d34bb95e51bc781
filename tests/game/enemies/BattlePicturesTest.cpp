// Every picture that a battle can ask for is on a sheet that the loading screen has loaded for it, and on
// the sheet of its batch if it has one. What is not found fails the test as a missing resource.
#include "EnemyTest.h"
#include "battle/BattleSheets.h"
#include "battle/HeroBullets.h"
#include "battle/HeroLaser.h"
#include "data/Documents.h"
#include "ui/Label.h"

namespace lw::game {
namespace {

/// The frames 1 to `count` of `pattern`.
void expectOnSheet(const std::string& sheet, const std::string& pattern, int count) {
    const Texture* texture = textureCache().load(sheet + ".png");
    for (const SpriteFrame* frame : spriteFrameCache().frames(pattern, count)) {
        EXPECT_TRUE(frame && &frame->texture() == texture) << pattern << " on " << sheet;
    }
}

void expectMonsterPictures(const MonsterElementConfig& type) {
    const std::string sheet = monsterSheet(type.picPath);
    EXPECT_TRUE(gamelayer->mCollisionLayer->monsterBatchNode(type.picPath)) << type.key;
    expectOnSheet(sheet, formatted("monster_Number%d_standby_0%%d.png", type.monsterId), type.standByFPS);
    if (type.isAttackPic)
        expectOnSheet(sheet, formatted("monster_Number%d_attack_0%%d.png", type.monsterId), type.attackFPS);
}

void expectBulletPictures(const MonsterBulletElementConfig& element) {
    expectOnSheet(kEnemyBulletSheet, formatted("monster_bullet_Number%d_%%d.png", element.picID),
                  std::max(element.FpsNumber, 1));
}

class BattlePicturesTest : public EnemyTest, public testing::WithParamInterface<int> {
protected:
    static void expectContentPictures() {
        for (const auto& type : gamelayer->mMonsterElementConfigVector) expectMonsterPictures(type);
        for (const auto& element : gamelayer->mMonsterBulletElementConfigVector)
            expectBulletPictures(element);
        for (const auto& element : gamelayer->mBossBulletElementConfigVector) expectBulletPictures(element);
        for (const talkContentData& line : gamelayer->mTalkContentDataVector) {
            if (line.dialogueId == 1) SpriteFrame::ofFile("Published-iOS/LevelModeUI/" + line.rolePic);
            TextLabel::create(line.roleName + ":" + line.content, "Verdana-Bold", 25);
        }
        for (const PropsConfig& drops : gamelayer->mPropsConfigVector)
            DropsConfigs::explodesObjects(gamelayer, drops.key);
    }

    /// The frames of wind-ups and special attacks are named by their code, so each is played through.
    void expectBossPictures() {
        for (const BossBehavior& step : gamelayer->mBossBehaviorVector)
            spriteFrameCache().frame(mBoss->frameName(step.actionId));
        for (const BossSpecialAttackConfig& attack : gamelayer->mBossSpecialAttackConfigVector) {
            mBoss->bSpecialBullets(attack);
            secondsUntil([] { return !mBoss->getIsSuspendedPhase(); });
            wait(3);
        }
        hitBossDownTo(-1);
        secondsUntil([] { return !mBoss; });
    }
};

class LevelPicturesTest : public BattlePicturesTest {};
class BossModePicturesTest : public BattlePicturesTest {};
class HeroPicturesTest : public BattlePicturesTest {};

TEST_P(LevelPicturesTest, AreLoaded) {
    openEmptyField(GetParam());
    expectContentPictures();
    if (!gamelayer->mLevelConfigVector.front().isThereIsAboss) return;
    meetBoss();
    expectBossPictures();
}

TEST_P(BossModePicturesTest, AreLoaded) {
    saveDataByKeyValue(KEY_GAME_MODE, kBossMode);
    saveDataByKeyValue(KEY_BOSS_MODE_BOSS, GetParam());
    openBattle(1);
    until("BossBullet", 15);
    holdFire();
    expectContentPictures();
    expectBossPictures();
}

// On a level that loads no other hero's sheet: every bullet level, the transformation, each pose and a
// dialogue.
TEST_P(HeroPicturesTest, AreLoaded) {
    saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 1);
    openEmptyField(4, kHeroes[GetParam()].number);
    const auto fireAndBank = [this] {
        for (const auto pose :
             {Hero::ActionState::BankLeft, Hero::ActionState::BankRight, Hero::ActionState::Straight}) {
            mHero->heroAction(pose);
            wait(0.4);  // together, long enough for a homing volley
        }
        EXPECT_TRUE(find<HeroBullets>() || find<HeroLaser>());
    };
    for (int level = 0; level <= kTopUpgradeLevel; ++level) {
        gameConfig().setBulletLevel(level);
        mHero->heroAction(Hero::ActionState::Attack);
        fireAndBank();
    }
    meetBoss();
    mBoss->setBHp(1'000'000);
    press("mRegrationClicked");
    secondsUntil([] { return gameConfig().getIsRegration(); });
    fireAndBank();
    secondsUntil([] { return !isOnStage("HeroRegration"); });
}

INSTANTIATE_TEST_SUITE_P(Level, LevelPicturesTest, testing::Range(1, kLevelCount + 1),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Boss, BossModePicturesTest, testing::Range(1, kBossCount + 1),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Hero, HeroPicturesTest, testing::Range(0, static_cast<int>(std::size(kHeroes))),
                         [](const auto& test) { return kHeroes[test.param].name; });

}  // namespace
}  // namespace lw::game
