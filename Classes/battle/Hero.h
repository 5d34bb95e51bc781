// The player's hero, a partner in the tutorial's opening, or the preview of the preparation screen. The node
// has no picture: it carries an animated body, its beams and whatever it wears. Hero.cpp has its states,
// hits and death, HeroShooting.cpp its firing patterns.
#pragma once

#include <span>
#include <string_view>

#include "battle/CollisionLayer.h"
#include "battle/HeroBullets.h"
#include "battle/UnitSprite.h"
#include "data/GameData.h"

namespace lw::game {

class Hero : public UnitSprite, public GameData {
public:
    enum class ActionState { Standby = 1, Attack, Transformed, BankLeft, BankRight, Straight };

    static int getHeroZOrder() { return -100; }
    static int getHeroTag() { return 130; }

    /// The stored hero, without a body until it is given a state.
    static Hero* create() { return make<Hero>(); }

    /// Standby shields the hero and ends its fire and its transformation; Attack drops the shield and opens
    /// fire; the last three change only the pose. A dying hero takes no state but Standby.
    void heroAction(ActionState state);
    /// Where the bullets go.
    void incomingCollisionLayer(CollisionLayer* layer) { mCollisionLayer = layer; }
    /// Turns a new hero into the preview of the hero with that name word.
    void heroShowBattle(std::string_view name, CollisionLayer* layer);
    /// Turns a new hero into the partner with that name word.
    void helpCreateHero(std::string_view name);

    /// Flies to where a boss fight starts.
    void heroReturnToPoint();
    /// Only the first call counts.
    void playDeathAnimation();

    void destroy() override;
    void hurt() override;
    /// In the world.
    Rect coolideRect() const override;

    /// Immune after a hit.
    bool getIsHurt() const { return isHurt; }
    void setIsHurt(bool value) { isHurt = value; }
    /// Shielded.
    bool getIsProtected() const { return isProtected; }
    void setIsProtected(bool value) { isProtected = value; }
    /// A preview never fires.
    bool getIsShow() const { return isShow; }
    void setIsShow(bool value) { isShow = value; }

    /// Of the body's picture.
    float getHeroWidth() const { return heroWidth; }
    void setHeroWidth(float width) { heroWidth = width; }
    float getHeroHeight() const { return heroHeight; }
    void setHeroHeight(float height) { heroHeight = height; }

    Hero();

    int mMaxHp = 0;
    bool mIsDying = false;
    ActionState mActionState = ActionState::Standby;

private:
    enum class Form { Normal = 1, Transformed };
    enum class Pose { Straight = 1, Banking };
    /// The angle of a side bullet is `baseAngle` + phase * `step`, in degrees anticlockwise from the right.
    struct Sweep {
        double baseAngle;
        double step;
        int maxPhase;
    };

    void standBy();
    void attack();
    void createHero(Form form, Pose pose, bool unmirrored);
    void showBody(Form form, Pose pose, bool unmirrored);
    void hurtCallFun() { isHurt = false; }

    void startFiring();
    void pellanShoot();
    void verdaxShoot();
    void RavokShoot();
    void tavikShoot();
    void KestrinShoot();
    void pellanRegrationShoot();
    void verdaxRegrationShoot();
    void RavokRegrationShoot();
    void tavikRegrationShoot();
    void KestrinTegrationShoot();

    void hunterShoot(std::span<const float> mainDamage, std::span<const float> homingDamage);
    void oneShoot(int bulletId, float damage);
    void strafeBullet(int bulletId, const Sweep& sweep, float damage);
    bool isFollowShotDue();
    void followShoot(int pairs, float damage);
    void powerFollowShoot(float damage);
    void oneLaser(float scale, int picture, float damage);
    void doubleLaser(float scale, int picture, float damage);

    HeroBullets* placeBullet(const HeroBullets::Setup& setup, Point from);
    void createNomalBullet(const HeroBullets::Setup& setup, Point from);
    void createFollowBullet(Point spreadTo, float damage);
    void createPowerFollowBullet(float damage, float side);
    void createLaserBullet(float scale, Point muzzle, int picture, float damage);

    HeroNumber mNumber;
    bool isHurt = false;
    bool isProtected = false;
    bool isShow = false;

    RefPtr<Sprite> mBodySprite;
    std::string mBodyFrames;  // the pattern of the frames that the body loops
    float heroWidth = 50;
    float heroHeight = 70;

    WeakPtr<CollisionLayer> mCollisionLayer;
    bool mFireRestart = true;  // the next change of body starts the firing routine
    bool mStrafeRising = true;
    int mStrafePhase = 0;
    int mFollowCount = 0;
};

}  // namespace lw::game
