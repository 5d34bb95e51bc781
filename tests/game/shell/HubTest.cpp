// The hub's bar, its back button and its coin count, stands over every screen of the hub, also over those
// that open as overlays above it. Their layouts must leave it clear.
#include "game/menus/SubScreenTest.h"
#include "shell/TemplateALayer.h"
#include "ui/Button.h"
#include "ui/Panel.h"

namespace lw::game {
namespace {

constexpr int kCoins = 987654;

/// The parameter is the window's height.
class HubTest : public SubScreenTest, public testing::WithParamInterface<float> {
protected:
    HubTest() : SubScreenTest({.size = {640, GetParam()}}) { saveDataByKeyValue(KEY_COINS, kCoins); }

    static const ScreenBaseLayer* screenOf(const Node& node) {
        for (const Node* above = node.parent(); above; above = above->parent()) {
            if (const auto* screen = dynamic_cast<const ScreenBaseLayer*>(above)) return screen;
        }
        return nullptr;
    }

    /// What another screen paints over the back button, the coin or the count. Pictures have margins, and a
    /// glow hides nothing.
    static std::vector<std::string> coverOfTheBar() {
        const Label* count = findLabel(std::to_string(getDataByKey(KEY_COINS)));
        const Button* back = findButton("mBackControl");
        const Node* coin = count ? count->parent()->children().front() : nullptr;  // beside the count
        if (!count || !back || !coin) return {"no bar"};
        const auto inset = [](Rect box, float margin) {
            return Rect::around(box.center(), {box.width - 2 * margin, box.height - 2 * margin});
        };
        const Rect bar[] = {inset(count->worldBox(), 4), inset(coin->worldBox(), 4),
                            inset(Rect::around(back->worldBox().center(), back->frame()->size()), 11)};

        std::vector<std::string> cover;
        bool above = false;
        for (const Node* node : playtest::visibleNodes()) {
            if (node == count) above = true;
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            const bool paints = (sprite && sprite->blend() == Blend::Normal) ||
                                dynamic_cast<const Label*>(node) || dynamic_cast<const Panel*>(node) ||
                                dynamic_cast<const ColorLayer*>(node);
            if (!above || !paints || node->opacity() == 0 ||
                dynamic_cast<const TemplateALayer*>(screenOf(*node)))
                continue;
            if (std::ranges::any_of(bar, [node](Rect part) { return part.intersects(node->worldBox()); }))
                cover.push_back(sprite && sprite->frame() ? sprite->frame()->name()
                                                          : playtest::classNameOf(*node));
        }
        return cover;
    }

    /// The bar is in sight, shows a change of the balance in the step that makes it, and its button leads
    /// back to `previous`.
    void checkTheBar(const char* previous) {
        EXPECT_THAT(coverOfTheBar(), testing::IsEmpty());
        addToData(KEY_COINS, 1);
        step();
        EXPECT_TRUE(findLabel(std::to_string(kCoins + 1)));
        saveDataByKeyValue(KEY_COINS, kCoins);
        step();
        press("mBackControl");
        until(previous, 1);
    }
};

INSTANTIATE_TEST_SUITE_P(Heights, HubTest, testing::Values(960, 1136, 1420));

TEST_P(HubTest, TheBarStandsOverTheLevelRoad) {
    openHub(kLevelMode);
    press("onLevelClicked01");
    until("GameStartLayer", 1);
    wait(1);
    press("mPlayerUpgradeClicked");
    wait(1);
    SCOPED_TRACE("the upgrades over the hub");
    checkTheBar("GameStartLayer");
    wait(1);
    SCOPED_TRACE("the preparation");
    checkTheBar("LevelLayer");
    wait(1);
    SCOPED_TRACE("the map");
    checkTheBar("MainMenu");
}

TEST_P(HubTest, TheBarStandsOverTheBossRoadAndTheUpgrades) {
    saveBoolDataByKey(KEY_ALL_BOSSES_OPEN, true);
    openHub(kBossMode);
    press("onBossModeStartButton");
    wait(0.5);
    press("onEasyClicked");
    wait(1);
    SCOPED_TRACE("the preparation over the hub");
    checkTheBar("BossModeLayer");
    wait(1);
    SCOPED_TRACE("the bosses");
    checkTheBar("MainMenu");

    wait(0.5);
    press("mStrengtenControl");
    until("HeroUpgradeLayer", 2);
    wait(1);
    SCOPED_TRACE("the upgrades");
    checkTheBar("MainMenu");
}

}  // namespace
}  // namespace lw::game
