// Every special attack, by a boss that has it.
#include "EnemyTest.h"
#include "enemies/BossLaserBullet.h"
#include "enemies/BossSpecialBullet.h"
#include "enemies/BossWeapon.h"
#include "enemies/ExplosionBullets.h"
#include "enemies/MonsterBullet.h"

namespace lw::game {
namespace {

using testing::IsEmpty;

// One row sets up the boss and holds what its attack must come to. The two times are compared
// within a few steps, the weapon count and the damage exactly.
struct Attack {
    int id;
    int boss;
    double windUp;   // seconds
    double seconds;  // with a duration of 2.9 s and three repetitions
    int weapons;     // bars, bombs or beams
    int damage;
};

// The printed form becomes the last part of each test's name, so an id must stay unique among the
// rows and may hold only letters, digits and underscores.
std::ostream& operator<<(std::ostream& out, const Attack& attack) {
    return out << attack.id;
}

constexpr Attack kAttacks[] = {
    {1, 1, 1.2, 3.3, 18, 1}, {2, 2, 0.4, 2.9, 8, 4},  {3, 1, 1.2, 4.8, 3, 4},  {4, 2, 0.9, 2.9, 6, 4},
    {5, 2, 0.9, 2.9, 6, 4},  {6, 3, 0.6, 2.9, 8, 4},  {7, 4, 0.8, 5.0, 8, 5},  {8, 4, 0.6, 2.9, 8, 5},
    {9, 6, 0.6, 2.9, 8, 5},  {11, 8, 1.2, 2.9, 6, 5}, {12, 5, 0.6, 2.9, 3, 4}, {13, 7, 1.6, 2.9, 4, 5},
    {14, 6, 0.4, 2.9, 4, 5}, {15, 3, 0.8, 2.9, 4, 5},
};

class SpecialAttackFixture : public EnemyTest {
protected:
    // Every fourth level has a boss, so boss 3 is met on level 12. The list of behaviours is
    // emptied before the meeting, so that none of them mixes with the attack a test starts.
    void meetIdleBoss(int boss) {
        openEmptyField(4 * boss);
        gamelayer->mBossBehaviorVector.clear();
        meetBoss();
    }

    /// The boss does nothing but this attack, and is winding it up.
    void windUp(int boss, int id) {
        meetIdleBoss(boss);
        // The times and weapon counts in kAttacks hold for these two numbers only; change them
        // together.
        mBoss->bSpecialBullets({.SpecialAttackId = id, .SpecialAttackNum = 3, .duration = 2.9});
    }

    // The tests read the end of an attack off this flag, which must also drop when the boss dies.
    static bool isBossHeld() { return mBoss->getIsSuspendedPhase(); }
    // This node is absent while the boss winds up, so its arrival marks the end of the wind-up.
    static bool isAttacking() { return isOnStage("MadeBossSpecialBullet"); }

    /// One that can hurt now.
    static const BossWeapon* liveWeapon() {
        // A weapon whose hit box has no width is harmless at that moment. The result is null when
        // there is no live one, which lets secondsUntil take this method as its condition;
        // dereference it only after such a wait.
        for (const BossWeapon* weapon : findAll<BossWeapon>()) {
            if (weapon->coolideRect().width > 0) return weapon;
        }
        return nullptr;
    }

    // Names are returned rather than a count, so that a failing test can print what was left
    // behind. Sprites are known by their picture, and one without a frame is passed over.
    static std::vector<std::string> remains() {
        std::vector<std::string> found;
        for (Node* node : playtest::allNodes()) {
            const std::string& name = playtest::classNameOf(*node);
            const auto* sprite = dynamic_cast<Sprite*>(node);
            if (name == "BossPrepareAction" || name == "MadeBossSpecialBullet" ||
                dynamic_cast<BossWeapon*>(node)) {
                found.push_back(name);
            } else if (sprite && sprite->frame() && sprite->frame()->name().starts_with("special_")) {
                found.push_back(sprite->frame()->name());
            }
        }
        return found;
    }
};

class SpecialAttackTest : public SpecialAttackFixture, public testing::WithParamInterface<Attack> {
protected:
    // The wind-up begins here, so the body of each test starts at its first moment and measures
    // from there.
    SpecialAttackTest() { windUp(GetParam().boss, GetParam().id); }

    /// To the end of the attack, during which the boss moves by teleport alone.
    void expectBossHeldToTheEnd() {
        Point place = mBoss->position();
        int moves = 0;
        secondsUntil([&] {
            // This comes before the count, so that the first stride of the patrol after the
            // release is not taken for a move.
            if (!isBossHeld()) return true;
            // The exchange stores the new position and gives back the old one, so a step adds 1
            // when they differ. A teleport adds 1 in all, while a walk would add 1 at each step
            // and soon pass the limit.
            moves += std::exchange(place, mBoss->position()) != mBoss->position();
            return false;
        });
        // Boss 1 may move once for each of the three repetitions; the others must not move at all.
        EXPECT_LE(moves, GetParam().boss == 1 ? 3 : 0);
        EXPECT_FALSE(isAttacking());
        wait(0.5);
        EXPECT_NE(mBoss->position(), place) << "it patrols again";
    }
};

TEST_P(SpecialAttackTest, StartsAfterItsWindUpEndsAndLeavesNothing) {
    EXPECT_NEAR(secondsUntil(isAttacking), GetParam().windUp, kOneStep);
    // Holding references keeps a weapon's memory from being reused after it leaves the stage; a
    // new weapon at the same address would otherwise pass for one already counted.
    std::vector<RefPtr<BossWeapon>> weapons;
    // Runs at each check of the waits below, so that weapons which come and go at different times
    // are all counted, each once. It returns true so that it can stand before another condition.
    const auto collect = [&] {
        for (BossWeapon* weapon : findAll<BossWeapon>()) {
            if (std::ranges::count(weapons, weapon, &RefPtr<BossWeapon>::get) == 0)
                weapons.emplace_back(weapon);
        }
        return true;
    };
    EXPECT_NEAR(secondsUntil([&] { return collect() && !isBossHeld(); }), GetParam().seconds, 3 * kOneStep);
    EXPECT_EQ(mBoss->body().opacity(), Node::kOpaque);
    // Collecting goes on after the boss is free, because a weapon that appears this late belongs
    // to the total too.
    EXPECT_LT(secondsUntil([&] { return collect() && remains().empty(); }), 3.5);
    EXPECT_EQ(weapons.size(), GetParam().weapons);
}

TEST_P(SpecialAttackTest, HurtsWhereItsHitBoxIs) {
    const int hitPoints = heroHp();
    secondsUntil(liveWeapon);
    // The middle of the live box is a sure hit, wherever the attack has put its weapon.
    exposeHeroAt(liveWeapon()->coolideRect().center());
    step(2);
    EXPECT_EQ(heroHp(), hitPoints - GetParam().damage);
}

TEST_P(SpecialAttackTest, VanishesWhenTheBossDiesInTheMiddleOfIt) {
    secondsUntil(isAttacking);
    // Even the shortest attack lasts 2.9 s, so 1.7 s falls inside every one of them. The assertion
    // below makes sure that there is something to vanish.
    wait(1.7);
    ASSERT_THAT(remains(), testing::Not(IsEmpty()));
    hitBossDownTo(-1);
    step();
    EXPECT_FALSE(isBossHeld());
    EXPECT_EQ(mBoss->body().opacity(), Node::kOpaque);
    // Watching for three more seconds also catches a repetition that was already scheduled when
    // the boss died.
    EXPECT_FALSE(waitFor([] { return !remains().empty(); }, 3)) << testing::PrintToString(remains());
    until("GameWinLayer", 30);
}

TEST_P(SpecialAttackTest, NeverComesIfTheBossDiesWindingUp) {
    // Half of the shortest wind-up, which is 0.4 s, so no attack has started yet.
    wait(0.2);
    hitBossDownTo(-1);
    step();
    EXPECT_FALSE(waitFor([] { return !remains().empty(); }, 3));
    EXPECT_EQ(mBoss->body().frame()->name(), mBoss->frameName(2));
    EXPECT_EQ(mBoss->body().opacity(), Node::kOpaque);
}

TEST_P(SpecialAttackTest, HoldsTheBossThroughAPause) {
    secondsUntil(isAttacking);
    pressKey(Key::Back);
    // Longer than the longest attack, 5.0 s: one whose clock ran on during the pause would be over
    // by the time the game resumes.
    wait(8);
    press("mPauseContinueClicked");
    ASSERT_FALSE(gamelayer->isBattlePaused());
    ASSERT_TRUE(isBossHeld());
    expectBossHeldToTheEnd();
}

TEST_P(SpecialAttackTest, HoldsTheBossThroughATransformation) {
    secondsUntil(isAttacking);
    saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 1);
    // Enough hit points for the boss to outlive the transformation, as its death would release it
    // early.
    mBoss->setBHp(1'000'000);
    press("mRegrationClicked");
    // The spent item proves that the transformation took place.
    ASSERT_EQ(getDataByKey(KEY_TRANSFORM_ITEMS), 0);
    expectBossHeldToTheEnd();
}

TEST_P(SpecialAttackTest, HoldsTheBossThroughARevive) {
    // Unlike in the two tests above, nothing waits for the attack to start, so the hero falls
    // while the boss is still winding up.
    saveDataByKeyValue(KEY_REVIVE_ITEMS, 1);
    gameConfig().setHeroHpValue(-1);
    expectBossHeldToTheEnd();
    EXPECT_EQ(getDataByKey(KEY_REVIVE_ITEMS), 0);
}

INSTANTIATE_TEST_SUITE_P(Attack, SpecialAttackTest, testing::ValuesIn(kAttacks),
                         testing::PrintToStringParamName());

TEST_F(SpecialAttackFixture, NoBeamHurtsBeyondItsPicture) {
    meetIdleBoss(1);
    // Boss 1 performs them all, whichever boss the table gives them to. These are the attacks
    // whose weapons are laser bullets.
    for (const int id : {3, 7, 11, 13, 14, 15}) {
        SCOPED_TRACE(id);
        mBoss->bSpecialBullets({.SpecialAttackId = id, .SpecialAttackNum = 1, .duration = 2});
        secondsUntil(liveWeapon);
        step(10);
        for (const BossLaserBullet* laser : findAll<BossLaserBullet>()) {
            const Rect box = laser->coolideRect();
            if (box.width == 0) continue;
            const auto isRod = [&](const Node* picture) {
                const Rect drawn = picture->worldBox();
                // The picture is widened by 6 on each side: one of 20 by 900 gives room to a box
                // of 32 by 912. Two opposite corners are enough to test, since both rectangles are
                // upright.
                const Rect room = Rect::around(drawn.center(), {drawn.width + 12, drawn.height + 12});
                return room.contains({box.x, box.y}) && room.contains({box.right(), box.top()});
            };
            EXPECT_TRUE(std::ranges::any_of(laser->children(), isRod));
        }
        // The next attack must not begin among the beams of this one, or they would be checked
        // under the wrong id.
        secondsUntil([] { return !isBossHeld() && !isOnStage("BossLaserBullet"); });
    }
}

TEST_F(SpecialAttackFixture, NoBarOrBlastHurtsBeyondItsPictureNotEvenWhileItGrows) {
    // The slack to the left and right of a picture. None is given in height, where the picture
    // grows.
    constexpr float kShake = 2;
    meetIdleBoss(1);
    for (const int id : {1, 2, 6, 4, 8, 9, 12}) {
        SCOPED_TRACE(id);
        mBoss->bSpecialBullets({.SpecialAttackId = id, .SpecialAttackNum = 1, .duration = 1});
        int growing = 0;
        secondsUntil([&] {
            for (const BossWeapon* weapon : findAll<BossWeapon>()) {
                const Rect box = weapon->coolideRect();
                if (box.width == 0) continue;
                // A bar's picture, or a bomb's blast.
                const Node& picture = *weapon->children().back();
                const Rect drawn = picture.worldBox();
                const Rect room = Rect::around(drawn.center(), {drawn.width + 2 * kShake, drawn.height});
                EXPECT_TRUE(room.contains({box.x, box.y}) && room.contains({box.right(), box.top()}));
                // Counts the checks made on a live weapon whose picture is still below 0.6 of its
                // width, to prove that the growth was really observed.
                growing += picture.scaleX() < 0.6f;
            }
            return !isBossHeld() && !isOnStage("BossSpecialBullet") && !isOnStage("ExplosionBullets");
        });
        // Attack 6 is the exception: its weapon is never live at so small a scale.
        EXPECT_EQ(growing > 0, id != 6);
    }
}

TEST_F(SpecialAttackFixture, AShockWaveMarkerShowsWhileItGrowsAndItsBoltFallsFromIt) {
    meetIdleBoss(1);
    for (const int id : {2, 6}) {
        SCOPED_TRACE(id);
        mBoss->bSpecialBullets({.SpecialAttackId = id, .duration = 0.1});
        const std::string picture = formatted("special_%d_1.png", id);
        // The marker has no class of its own to look for, so it is found by its picture, such as
        // special_2_1.png.
        const auto marker = [&]() -> Sprite* {
            for (Node* node : playtest::allNodes()) {
                auto* sprite = dynamic_cast<Sprite*>(node);
                if (sprite && sprite->frame() && sprite->frame()->name() == picture) return sprite;
            }
            return nullptr;
        };
        secondsUntil(marker);
        Point place;
        int shown = 0;
        // The marker is looked up anew after each step, because it may be gone by then. When the
        // loop ends, place holds the last spot where it stood.
        while (const Sprite* mark = marker()) {
            place = mark->worldPosition();
            shown += mark->isVisible() && mark->opacity() == Node::kOpaque && mark->scaleX() > 0;
            step();
        }
        EXPECT_GE(shown * kStepSeconds, 0.2 - kOneStep);
        ASSERT_EQ(findAll<BossSpecialBullet>().size(), 1);
        const Point bolt = find<BossSpecialBullet>()->position();
        EXPECT_EQ(bolt.x, place.x);
        EXPECT_NEAR(bolt.y, place.y, 20) << "at most one step's fall below it";
        secondsUntil([] { return !isBossHeld() && !isOnStage("BossSpecialBullet"); });
    }
}

TEST_F(SpecialAttackFixture, ACrossGoesThroughItsMark) {
    meetIdleBoss(6);
    // A cell here is 16 units wide and high, so (10, 20) is the point (160, 320). Both lists get
    // the same mark, and one expected point serves both attacks.
    gamelayer->mGrandCrossLocationVector = gamelayer->mSmallCrossLocationVector = {{{10, 20}, true}};
    for (const int id : {14, 15}) {
        mBoss->bSpecialBullets({.SpecialAttackId = id, .duration = 1.2});
        secondsUntil(liveWeapon);
        ASSERT_EQ(findAll<BossLaserBullet>().size(), 2);
        for (const BossLaserBullet* arm : findAll<BossLaserBullet>()) {
            // Both arms must cover the mark, which is possible only if they cross there.
            EXPECT_TRUE(arm->coolideRect().contains({160, 320})) << id;
        }
        secondsUntil([] { return !isOnStage("BossLaserBullet"); });
    }
}

TEST_F(SpecialAttackFixture, AnImpactBombMarksWhereItWillBurst) {
    windUp(6, 9);
    // Set once the field is open but before a bomb exists. Cell (20, 20) is the point (320, 320).
    gamelayer->mExplosivesLocationVector = {{{20, 20}, true}};
    until("ExplosionBullets");
    const Node* mark = find<ExplosionBullets>()->children().front();
    // Checks the mark at each step of the wait, and ends it with the first live blast.
    const auto burstsOnItsMark = [&] {
        EXPECT_THAT(mark->worldPosition(), IsAt(320, 320));
        return liveWeapon();
    };
    EXPECT_NEAR(secondsUntil(burstsOnItsMark), 0.5, kOneStep);
    EXPECT_THAT(liveWeapon()->position(), IsAt(320, 320));
    EXPECT_NEAR(secondsUntil([&] { return liveWeapon()->coolideRect().size() == mark->contentSize(); }), 0.3,
                kOneStep)
        << "the blast grows to fill its mark";
}

TEST_F(SpecialAttackFixture, ARingBombIsHarmlessUntilItBurstsIntoTwelveBullets) {
    windUp(5, 12);
    gamelayer->mExplosivesLocationVector = {{{20, 20}, true}};
    until("ExplosionBullets");
    const WeakPtr<ExplosionBullets> bomb = find<ExplosionBullets>();
    // The bomb covers 1000 units a second, so a boss 400 units away gives a flight of 0.4 s. The
    // fuse of 1.5 s comes on top.
    const double flight = distance(mBoss->position(), {320, 320}) / 1000;
    EXPECT_NEAR(secondsUntil(liveWeapon), flight + 1.5, 2 * kOneStep);
    EXPECT_NEAR(secondsUntil([] { return isOnStage("MonsterBullet"); }), 0.3, kOneStep);
    EXPECT_EQ(bomb->coolideRect().size(), (Size{180, 180}));
    EXPECT_EQ(findAll<MonsterBullet>().size(), 12);
    EXPECT_THAT(find<MonsterBullet>()->position(), IsAt(320, 320));
}

}  // namespace
}  // namespace lw::game
