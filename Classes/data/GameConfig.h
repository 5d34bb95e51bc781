// The state of the running game that is not saved: the battle in progress, the question for the confirm
// dialog, and a few values that outlast both. One instance lives for the whole process.
#pragma once

#include <string>
#include <vector>

namespace lw::game {

class GameConfig {
public:
    static GameConfig* getInstance();

    void resetAllConfigs() { mBattle = {}; }
    void resetTagConfigs() { mRequests = {}; }

    // The battle in progress. `resetAllConfigs` puts these back.

    /// The back key may act; false while the dialog that it opened is up.
    bool getIsAndroidBack() const { return mBattle.isAndroidBack; }
    void setIsAndroidBack(bool value) { mBattle.isAndroidBack = value; }
    /// The battle is paused behind a dialog.
    bool getIsPuaseGame() const { return mBattle.isPuaseGame; }
    void setIsPuaseGame(bool value) { mBattle.isPuaseGame = value; }
    /// Which tutorial reward the reward dialog presents, 1 to 4.
    int getGuideTag() const { return mBattle.guideTag; }
    void setGuideTag(int value) { mBattle.guideTag = value; }
    int getGoldValue() const { return mBattle.goldValue; }
    void setGoldValue(int value) { mBattle.goldValue = value; }
    int getScoreValue() const { return mBattle.scoreValue; }
    void setScoreValue(int value) { mBattle.scoreValue = value; }
    int getKillMonsterTotal() const { return mBattle.killMonsterTotal; }
    void setKillMonsterTotal(int value) { mBattle.killMonsterTotal = value; }
    /// The best kill streak.
    int getKeeppingKillHighScore() const { return mBattle.keeppingKillHighScore; }
    void setKeeppingKillHighScore(int value) { mBattle.keeppingKillHighScore = value; }
    /// The hero is transformed.
    bool getIsRegration() const { return mBattle.isRegration; }
    void setIsRegration(bool value) { mBattle.isRegration = value; }
    bool getIsPowerUp() const { return mBattle.isPowerUp; }
    void setIsPowerUp(bool value) { mBattle.isPowerUp = value; }
    /// True only within the step that revives the hero.
    bool getIsRevive() const { return mBattle.isRevive; }
    void setIsRevive(bool value) { mBattle.isRevive = value; }
    int getBulletLevel() const { return mBattle.bulletLevel; }
    void setBulletLevel(int value) { mBattle.bulletLevel = value; }
    bool getIsMagnet() const { return mBattle.isMagnet; }
    void setIsMagnet(bool value) { mBattle.isMagnet = value; }
    /// False while a magnet runs.
    bool getCanUseMagnet() const { return mBattle.canUseMagnet; }
    void setCanUseMagnet(bool value) { mBattle.canUseMagnet = value; }
    int getReviveTimeCount() const { return mBattle.reviveTimeCount; }
    void setReviveTimeCount(int value) { mBattle.reviveTimeCount = value; }
    int getTag() const { return mBattle.tag; }
    void setTag(int value) { mBattle.tag = value; }
    float getMeatValue() const { return mBattle.meatValue; }
    void setMeatValue(float value) { mBattle.meatValue = value; }
    float getLaserScaleY() const { return mBattle.laserScaleY; }
    void setLaserScaleY(float value) { mBattle.laserScaleY = value; }

    // What the confirm dialog is to ask; 0 is none. `resetTagConfigs` clears these.

    /// 1 to 6: buy the missing orbs.
    int getLotteryTag() const { return mRequests.lotteryTag; }
    void setLotteryTag(int value) { mRequests.lotteryTag = value; }
    /// 1: open boss mode for coins.
    int getLevelBuyTag() const { return mRequests.levelBuyTag; }
    void setLevelBuyTag(int value) { mRequests.levelBuyTag = value; }
    /// 1: the chosen level is locked.
    int getLevelUnPassTag() const { return mRequests.levelUnPassTag; }
    void setLevelUnPassTag(int value) { mRequests.levelUnPassTag = value; }
    int getNoCoinTag() const { return mRequests.noCoinTag; }
    void setNoCoinTag(int value) { mRequests.noCoinTag = value; }
    int getWhichTableTag() const { return mRequests.whichTableTag; }
    void setWhichTableTag(int value) { mRequests.whichTableTag = value; }

    // These keep their values until they are written again.

    /// The boss-mode difficulty: 1 easy, 2 medium, 3 hard, 0 none. It lasts until its fight is won or left.
    int getComplexTag() const { return mLasting.complexTag; }
    void setComplexTag(int value) { mLasting.complexTag = value; }
    /// The name word of the hero on show in the menus.
    const std::string& getShowName() const { return mLasting.showName; }
    void setShowName(const std::string& value) { mLasting.showName = value; }
    int getHeroHpValue() const { return mLasting.heroHpValue; }
    void setHeroHpValue(int value) { mLasting.heroHpValue = value; }
    float getDamageCoefficient() const { return mLasting.damageCoefficient; }
    void setDamageCoefficient(float value) { mLasting.damageCoefficient = value; }
    /// The transformation's cut-in is running, and the boss holds its fire.
    bool getDuringRegration() const { return mLasting.duringRegration; }
    void setDuringRegration(bool value) { mLasting.duringRegration = value; }
    /// The player has just given up a lost battle.
    bool getIsCancelResurrection() const { return mLasting.isCancelResurrection; }
    void setIsCancelResurrection(bool value) { mLasting.isCancelResurrection = value; }
    /// Outline the hit boxes.
    bool getIsDraw() const { return mLasting.isDraw; }
    void setIsDraw(bool value) { mLasting.isDraw = value; }
    int getBulletDamage() const { return mLasting.bulletDamage; }
    void setBulletDamage(int value) { mLasting.bulletDamage = value; }
    int getBuyObjectTag() const { return mLasting.buyObjectTag; }
    void setBuyObjectTag(int value) { mLasting.buyObjectTag = value; }

    // The wish orbs that are still to be found. Nothing hands any out, so the list is empty.

    /// One of them at random, or 0 if there is none.
    int getBlessBallNum() const;
    void eraseVector(int orb);

private:
    struct Battle {
        bool isAndroidBack = true;
        bool isPuaseGame = false;
        int guideTag = 0;
        int goldValue = 0;
        int scoreValue = 0;
        int killMonsterTotal = 0;
        int keeppingKillHighScore = 0;
        bool isRegration = false;
        bool isPowerUp = false;
        bool isRevive = false;
        int bulletLevel = 0;
        bool isMagnet = false;
        bool canUseMagnet = true;
        int reviveTimeCount = 1;
        int tag = 0;
        float meatValue = 0;
        float laserScaleY = 12;
    };
    struct Requests {
        int lotteryTag = 0;
        int levelBuyTag = 0;
        int levelUnPassTag = 0;
        int noCoinTag = 0;
        int whichTableTag = 0;
    };
    struct Lasting {
        int complexTag = 0;
        std::string showName = "Pellan";
        int heroHpValue = 0;
        float damageCoefficient = 0;
        bool duringRegration = false;
        bool isCancelResurrection = false;
        bool isDraw = false;
        int bulletDamage = 0;
        int buyObjectTag = 0;
    };

    Battle mBattle;
    Requests mRequests;
    Lasting mLasting;
    std::vector<int> mOrbs;
};

/// Short for `*GameConfig::getInstance()`.
inline GameConfig& gameConfig() {
    return *GameConfig::getInstance();
}

}  // namespace lw::game
