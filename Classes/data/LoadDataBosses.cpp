// The readers of bosses: phases, timelines, routes, special attacks and dialogues.
#include "data/LoadData.h"

#include "core/Log.h"
#include "data/Documents.h"
#include "data/JsonRow.h"

#include <algorithm>

namespace lw::game {

namespace {

/// The bombs of this special attack burst into a ring of monster bullets.
constexpr int kRingBombAttack = 12;

/// Hit points of a boss in boss mode, in percent, by difficulty.
constexpr int kBossModeHpPercent[kDifficultyCount] = {100, 150, 200};
/// A boss-mode "BossID" counts this many for each boss: the story's, then one for each difficulty.
constexpr int kIdsPerBoss = kDifficultyCount + 1;

/// What all phases of a boss share.
BossConfig bossFrom(const JsonRow& root) {
    // The route, timeline, hit points and number of a phase are left at their defaults here;
    // `readBossJson` fills them in for each phase before it stores a copy.
    return {
        .bossId = root["bossId"].integer(),
        .picId = root["picId"].integer(),
        .behaviorGroup = root["behaviorGroup"].integer(),
        .damage = root["damage"].integer(),
        .angryValue = root["angryValue"].integer(),
        .poweDefend = root["poweDefend"].integer(),
        .drop = root["drop"].text(),
        .SpecialAttackPath = root["SpecialAttackPath"].integer(),
        .bossBullet = root["bossBullet"].text(),
        .score = root["score"].integer(),
        .width = root["width"].single(),
        .height = root["height"].single(),
        .enterAnimation = root["enterAnimation"].text(),
        .BeforeBoss_plotDialogueID = root["BeforeBoss_plotDialogueID"].text(),
        .AfterBoss_plotDialogueID = root["AfterBoss_plotDialogueID"].text(),
        .phaseNum = root["phaseNum"].integer(),
        .standByFps = root["standByFps"].integer(),
        .startingPoint = {root["startingPoint"]["x"].single(), root["startingPoint"]["y"].single()},
        .isSummonMonster = root["isSummonMonster"].flag(),
        .InterfereMonsterGroupId = root["InterfereMonsterGroupId"].text(),
    };
}

// Serves both routes and enter animations, which end up in one list. Document order is kept,
// because the order of the rows under a key is the order of the waypoints.
void appendWaypoints(std::vector<BossRouteConfig>& waypoints, std::string_view document,
                     const std::string& key) {
    for (const JsonRow& row : rowsUnder(document, key)) {
        waypoints.push_back({
            .key = key,
            .x = row["x"].number(),
            .y = row["y"].number(),
            .duration = row["duration"].number(),
        });
    }
}

}  // namespace

// The order of the steps matters. The readers only append, so the lists are emptied first, and
// `loadRingOfBombs` comes last because it looks through the special attacks that
// `readBossLevelDataJson` brings in.
void LoadData::loadBossModeData(int boss, int difficulty, Size window) {
    cleanVectorData();
    readCommonTables(window);
    mLevelConfigVector.push_back({.BossID = boss, .isThereIsAboss = true});
    const std::array modes{BOSS_MODE_1, BOSS_MODE_2, BOSS_MODE_3, BOSS_MODE_4, BOSS_MODE_5,
                           BOSS_MODE_6, BOSS_MODE_7, BOSS_MODE_8, BOSS_MODE_9};
    // Without documents for this boss, the lists keep just the common tables and the level row,
    // and `loadRingOfBombs` then finds no special attack to act on.
    if (const auto documents = numbered(modes, boss, "boss")) {
        // Clamping comes before the step to a zero-based index: difficulties 0 and 1 both take
        // entry 0, 2 takes entry 1, and 3 or more takes entry 2.
        readBossLevelDataJson((*documents)[std::clamp(difficulty, 1, kDifficultyCount) - 1]);
    }
    loadRingOfBombs();
}

// Loads the story's boss through `readBossJson` and then adjusts the phases in place. It changes
// every row of the boss list, so that list must be empty beforehand, or rows already there would
// be scaled too.
void LoadData::readBossLevelDataJson(std::string_view document) {
    const int id = JsonRow::parse(document)["BossID"].integer();
    // With four ids for each boss, id 7 gives 6 / 4 + 1 = boss 2. Ids below 1 need their own case:
    // division rounds towards zero, so id 0 would otherwise come out as boss 1.
    const int boss = id < 1 ? 0 : (id - 1) / kIdsPerBoss + 1;
    // The remainder is 0 for the story's id and 1 to 3 for the difficulties. Id 7 gives 6 % 4 = 2,
    // while id 5, the story's id of boss 2, gives 0 and is raised to 1. The result also indexes
    // the percent table, so it must not fall below 1.
    const int difficulty = std::max((id - 1) % kIdsPerBoss, 1);
    readBossJson(boss);
    for (BossConfig& phase : mBossConfigVector) {
        // Multiplying before dividing keeps the fraction: 250 hit points at 150 percent become
        // 37500 / 100 = 375.
        phase.hpValue = phase.hpValue * kBossModeHpPercent[difficulty - 1] / 100;
        // Boss mode has its own drops: boss 2 at difficulty 3 gets the key "BPP23". The key is the
        // same for all phases, so once its rows are in, later rounds of the loop add nothing.
        phase.drop = formatted("BPP%d%d", boss, difficulty);
        phase.BeforeBoss_plotDialogueID.clear();
        phase.AfterBoss_plotDialogueID.clear();
        judgePropsIfThereIsA(phase.drop);
    }
    // `readBossJson` has already read the story's dialogues by now. Clearing the keys in the
    // phases does not remove those rows, so the list is emptied as well.
    mTalkContentDataVector.clear();
}

// Stores one row for each phase, all with the same shared values, and then reads what belongs to
// the boss as a whole. If the boss has no document, nothing is appended.
void LoadData::readBossJson(int boss) {
    const auto document = numbered(BOSS_PATH, boss, "boss");
    if (!document) return;
    const JsonRow root = JsonRow::parse(*document);
    BossConfig config = bossFrom(root);
    for (const JsonRow& phase : root["phase"].rows()) {
        config.phaseId = phase["phaseId"].integer();
        config.bossRoute = phase["bossRoute"].text();
        config.phaseBehaviorId = phase["phaseBehaviorId"].text();
        config.hpValue = phase["hpValue"].integer();
        // The row must be stored before the timeline is read: `readBossBehaviorJson` takes the
        // behaviour group from the first row of this list and returns at once while the list is
        // empty.
        mBossConfigVector.push_back(config);
        readBossBehaviorJson(true, config.phaseBehaviorId);
        readBossRouteJson(config.bossRoute);
    }
    // Comes after the loop because it too relies on the first stored phase. A boss without phases
    // therefore gets no special attacks.
    readBossSpecialAttackJson();
    readBossEnterAnimationJson(config.enterAnimation);
    readPlotDialogueJson(config.BeforeBoss_plotDialogueID);
    readPlotDialogueJson(config.AfterBoss_plotDialogueID);
    judgePropsIfThereIsA(config.drop);
    if (config.isSummonMonster) readBossSummonMonsterJson(config.InterfereMonsterGroupId);
}

// The first boss row picks the document and `key` picks the timeline within it, so all phases draw
// on one behaviour group.
void LoadData::readBossBehaviorJson(bool chain, const std::string& key) {
    if (mBossConfigVector.empty()) return;
    const auto document = numbered(BOSS_BEHAVIOR, mBossConfigVector.front().behaviorGroup, "behaviour group");
    if (!document) return;
    for (const JsonRow& row : rowsUnder(*document, key)) {
        mBossBehaviorVector.push_back({
            .key = key,
            .t = row["t"].integer(),
            .attackBullet = row["attackBullet"].text(),
            .pauseTime = row["pauseTime"].number(),
            .actionId = row["actionId"].integer(),
            .FPS = row["FPS"].integer(),
            .attackFPS = row["attackFPS"].integer(),
        });
        if (chain) judgeBossBulletGroupIfThereIsA(row["attackBullet"].text());
    }
}

void LoadData::readBossRouteJson(const std::string& key) {
    appendWaypoints(mBossRouteConfigVector, bossRouteConfiguration, key);
}

// Shares the list of `readBossRouteJson`, where only the key tells the rows apart. An animation
// must not have the same key as a route of the boss, or their waypoints would run together.
void LoadData::readBossEnterAnimationJson(const std::string& key) {
    appendWaypoints(mBossRouteConfigVector, bossEnterAnimation, key);
}

// `phaseNumber` stands once at the top of the document and is copied into each row. `isAvailable`
// is not read at all: every row starts out as available.
void LoadData::readBossSpecialAttackJson() {
    if (mBossConfigVector.empty()) return;
    const auto document =
        numbered(SPECIAL_ATTACK_PATH, mBossConfigVector.front().SpecialAttackPath, "special-attack set");
    if (!document) return;
    const JsonRow root = JsonRow::parse(*document);
    for (const JsonRow& row : root["phase"].rows()) {
        mBossSpecialAttackConfigVector.push_back({
            .phaseNumber = root["phaseNumber"].integer(),
            .RegionalPeak = row["RegionalPeak"].integer(),
            .RegionalTrough = row["RegionalTrough"].integer(),
            .SpecialAttackId = row["SpecialAttackId"].integer(),
            .SpecialAttackNum = row["SpecialAttackNum"].integer(),
            .duration = row["duration"].number(),
            .isAvailable = true,
        });
    }
}

// Depends on the special attacks being loaded already; with an empty list nothing matches and
// nothing is read. However many rows use the attack, the package is asked for once.
void LoadData::loadRingOfBombs() {
    const auto rings = [](const BossSpecialAttackConfig& band) {
        return band.SpecialAttackId == kRingBombAttack;
    };
    if (std::ranges::any_of(mBossSpecialAttackConfigVector, rings))
        judgeBulletBackageIfThereIsA(kRingPackage);
}

void LoadData::readBossSummonMonsterJson(const std::string& key) {
    for (const JsonRow& row : rowsUnder(SummonMonsterData, key)) {
        const BossSummonMonsterConfig rule{
            .key = key,
            .RegionalPeak = row["RegionalPeak"].integer(),
            .RegionalTrough = row["RegionalTrough"].integer(),
            .InterfereMonster = row["InterfereMonster"].text(),
            .cooldownTime = row["cooldownTime"].single(),
        };
        // Brings in the wave set that the rule names, so that its monsters are loaded before the
        // fight. There is no `chain` switch here: this always happens.
        judgeOrdinaryMonsterIfThereIsA(rule.InterfereMonster);
        mBossSummonMonsterConfigVector.push_back(rule);
    }
}

// The document is nested twice, by picture number and then by attack number, and the innermost
// rows are bare frame numbers, not objects. Picture 3 with attack 12 reads the list under "3" and
// then "12".
void LoadData::readBossPrepareAnimationJson(int picId, int specialAttackId) {
    const JsonRow attacks = JsonRow::parse(bossPrepareActionData)[std::to_string(picId)];
    for (const JsonRow& frame : attacks[std::to_string(specialAttackId)].rows()) {
        mBossPrepareActionConfigVector.push_back(
            {.picId = picId, .SpecialAttackId = specialAttackId, .frameNumber = frame.integer()});
    }
}

void LoadData::readPlotDialogueJson(const std::string& key) {
    for (const JsonRow& row : rowsUnder(plotDialogueContentData, key)) {
        mTalkContentDataVector.push_back({
            .key = key,
            .rolePic = row["rolePic"].text(),
            .roleName = row["roleName"].text(),
            .content = row["content"].text(),
            .dialogueId = row["dialogueId"].integer(),
        });
    }
}

}  // namespace lw::game
