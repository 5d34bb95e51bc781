/*
 * Checks who hears a touch or a key, in what order, and what buttons, table views and switches
 * make of it. Listeners and controls append characters to one shared log: a listener its name when
 * asked, a dot when its touch ends and '<' for the back key, a button '!' when it fires.
 * askedByATap taps at (100, 100), then returns the log and empties it, so an expectation covers
 * everything since the last time it was emptied.
 */
#include "EngineTest.h"
#include "ui/Button.h"
#include "ui/Switch.h"
#include "ui/TableView.h"

namespace lw {
namespace {

struct Listener : Layer {
    Listener(std::string& log, char ownName, int priority) : heard(log), name(ownName) {
        enableTouch(priority);
    }

    // The name is logged before whenAsked runs and claims is read after it, so the layer must stay
    // alive through the call even if whenAsked removes it from the scene.
    bool onTouchBegan(const Touch&) override {
        heard += name;
        if (whenAsked) whenAsked();
        return claims;
    }
    void onTouchMoved(const Touch& touch) override { moved += touch.delta; }
    void onTouchEnded(const Touch&) override { heard += '.'; }
    void keyBackClicked() override { heard += '<'; }

    std::string& heard;
    char name;
    bool claims = false;
    Point moved;
    std::function<void()> whenAsked;
};

class Touches : public EngineTest {
protected:
    std::string askedByATap() {
        tap({100, 100});
        return std::exchange(mHeard, {});
    }

    /// 100 points square, centred on (100, 100).
    Button* addButton(Node& parent) {
        auto* button = make<Button>(nullptr);
        button->setContentSize({100, 100});
        button->setPosition({100, 100});
        button->setCallback("fire", [this] { mHeard += '!'; });
        parent.addChild(button);
        return button;
    }

    std::string mHeard;
};

TEST_F(Touches, GoToTheLowestPriorityThenTheLatestUntilOneClaims) {
    auto* parent = make<Listener>(mHeard, 'p', 1);
    parent->addChild(make<Listener>(mHeard, 'c', 1));
    stage().addChild(parent);
    auto* last = staged<Listener>(mHeard, 'z', 2);
    staged<Listener>(mHeard, 'a', -1);
    EXPECT_EQ(askedByATap(), "acpz");

    // If this counted as a new request, p would become the latest of priority 1 and the log would
    // read "apcz".
    parent->enableTouch(1);
    EXPECT_EQ(askedByATap(), "acpz") << "asking again keeps the place";
    parent->claims = true;
    EXPECT_EQ(askedByATap(), "acp.");
    parent->removeFromParent();
    last->claims = true;
    input().touchDown({10, 10});
    // The two deltas are (5, 20) and (5, -10), which add up to the (10, 10) expected below.
    input().touchMove({15, 30});
    input().touchMove({20, 20});
    EXPECT_EQ(last->moved, (Point{10, 10}));
}

TEST_F(Touches, ATreeCanBeAskedFirstWithinEachPriority) {
    auto* parent = staged<Listener>(mHeard, 'p', 1);
    parent->addChild(make<Listener>(mHeard, 'c', 1));
    staged<Listener>(mHeard, 'n', 1);
    staged<Listener>(mHeard, 'a', -1);
    // Without this n, the latest, would come before c and p. The tree moves ahead only within its
    // priority: a, at -1, is still first.
    input().askFirst(*parent);
    EXPECT_EQ(askedByATap(), "acpn");
}

TEST_F(Touches, HandlersMayLeaveAndJoinWhileBeingAsked) {
    staged<Listener>(mHeard, 'c', 3)->claims = true;
    auto* second = staged<Listener>(mHeard, 'b', 2);
    auto* first = staged<Listener>(mHeard, 'a', 1);
    first->whenAsked = [&] {
        first->removeFromParent();
        second->removeFromParent();
        staged<Listener>(mHeard, 'n', 2);
    };
    // Ends the step in which the layers were made, so that the scene alone owns them when a
    // removes itself in the middle of its own call.
    step();
    // b was still due but has left, so it is not asked. n joined during this touch and has to wait
    // for a later one, which leaves c to claim it.
    EXPECT_EQ(askedByATap(), "ac.");
    step();
    EXPECT_EQ(askedByATap(), "nc.");
}

TEST_F(Touches, ALayerThatLeavesWhileEnteringLeavesNoHandlerBehind) {
    struct Shy : Listener {
        using Listener::Listener;
        void onEnter() override {
            if (std::exchange(leaves, false)) removeFromParent();
            Listener::onEnter();
        }
        bool leaves = true;
    };
    // The layer enters twice: staged adds it and it leaves at once, then the outer addChild puts
    // it back and it stays. A handler left over from the first time would make the log "ss".
    stage().addChild(staged<Shy>(mHeard, 's', 1));
    EXPECT_EQ(askedByATap(), "s");
}

TEST_F(Touches, AndKeysAreIgnoredDuringAFadeInTheBackgroundAndAfterTheEnd) {
    auto* listener = make<Listener>(mHeard, 'a', 1);
    listener->enableKeys();
    const auto tapAndKey = [this] {
        input().pressKey(Key::Back);
        return askedByATap();
    };
    director().replaceScene(Scene::around(listener), 0.5f);
    // The fade of 0.5 s lasts 30 steps. Input is still ignored after the thirtieth, and the next
    // step lets it through.
    step(30);
    EXPECT_EQ(tapAndKey(), "");
    step();
    EXPECT_EQ(tapAndKey(), "<a");
    mEngine.enterBackground();
    EXPECT_EQ(tapAndKey(), "");
    // Back in the foreground first, so that the silence below is due to end alone.
    mEngine.enterForeground();
    director().end();
    EXPECT_EQ(tapAndKey(), "");
}

TEST_F(Touches, AButtonFiresOnlyOnAReleaseInside) {
    Button* button = addButton(stage());
    input().touchDown({60, 60});
    EXPECT_TRUE(button->isPressed());
    input().touchMove({300, 60});
    EXPECT_FALSE(button->isPressed());
    input().touchUp({300, 60});
    // The button spans 50 to 150, so this press starts outside and only its release is inside.
    // Neither touch may fire: the single '!' belongs to the tap in askedByATap.
    input().touchDown({300, 60});
    input().touchUp({100, 100});
    EXPECT_EQ(askedByATap(), "!");
}

TEST_F(Touches, ADisabledOrHiddenButtonLetsThemPassAndKeepsItsPlace) {
    staged<Listener>(mHeard, 'u', 1);
    Node* holder = staged();
    Button* button = addButton(*holder);
    staged<Listener>(mHeard, 'o', 1);

    button->setEnabled(false);
    EXPECT_EQ(askedByATap(), "ou");
    button->setEnabled(true);
    holder->setVisible(false);
    EXPECT_EQ(askedByATap(), "ou");
    holder->setVisible(true);
    // The button was made between u and o, so it is asked after o and claims before u. Had it
    // joined anew when enabled or shown, it would come first and the log would be "!" alone.
    EXPECT_EQ(askedByATap(), "o!");
}

TEST_F(Touches, ADragFromAButtonScrollsItsViewAndCancelsThePress) {
    struct OneWideCell : TableViewDataSource {
        int numberOfCells() override { return 1; }
        Size cellSize() override { return {500, 200}; }
        TableViewCell* cellAt(int) override { return make<TableViewCell>(); }
    } source;
    auto* view = staged<TableView>(Size{120, 200});
    view->reloadData(source);
    addButton(*view->container()->children().front());

    tap({140, 100});  // on the button, but where the view cuts it off
    // One '!' only, from this tap: the one at x = 140 lies beyond the view's width of 120.
    EXPECT_EQ(askedByATap(), "!");

    // The finger is still over the button when it lifts, so it is the scrolling that cancels the
    // press, not a release outside.
    input().touchDown({100, 100});
    input().touchMove({70, 100});
    input().touchUp({70, 100});
    EXPECT_EQ(mHeard, "");
    EXPECT_EQ(view->contentOffset(), (Point{-30, 0}));

    // Starts beside the button and pulls far past the end. The steps give the view time to settle
    // at its limit, 120 - 500 = -380.
    input().touchDown({10, 190});
    input().touchMove({-900, 190});
    input().touchUp({-900, 190});
    step(60);
    EXPECT_EQ(view->contentOffset(), (Point{-380, 0}));
}

TEST_F(Touches, ASwitchFlipsOnATapAndFollowsADrag) {
    const auto part = [](Size size = {}) {
        Node* node = Node::create();
        node->setContentSize(size);
        return node;
    };
    auto* toggle =
        staged<Switch>(Switch::Look{part({160, 80}), part(), part(), part({80, 80}), part(), part()});
    toggle->setPosition({100, 100});
    toggle->onValueChanged = [this](bool on) { mHeard += on ? '1' : '0'; };
    const auto drag = [](float distance) {
        input().touchDown({100, 100});
        input().touchMove({100 + distance, 100});
        input().touchUp({100 + distance, 100});
    };

    // A change made by code is not reported: the log below holds only the tap's '0'.
    toggle->setOn(true);
    EXPECT_EQ(askedByATap(), "0");
    drag(-60);
    // The switch is off by now. 20 points are too few to turn it on, and the short drag must not
    // pass for a tap either, which would flip it.
    drag(20);
    EXPECT_EQ(mHeard, "");
    drag(60);
    EXPECT_EQ(mHeard, "1");
}

}  // namespace
}  // namespace lw
