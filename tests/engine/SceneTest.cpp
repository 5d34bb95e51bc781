/*
 * Drives the scene graph, scheduler and actions in fixed steps of 1/60 s and compares the
 * resulting counts, positions and event orders. Witness and Meddler layers write their enter,
 * settle and leave events into a log that the Stage fixture owns, while Ticker counts timer calls
 * and updates. Nodes go on the running stage through staged(), or are made loose and attached
 * later; step(n) then moves timers, actions and transitions on together. Expected values follow
 * from step counts: 30 steps are half a second, so an action of one second is then halfway.
 */
#include "EngineTest.h"
#include "actions/Actions.h"
#include "scene/ParallaxNode.h"
#include "scene/ParticleSystem.h"
#include "scene/Scheduler.h"
#include "scene/Sprite.h"

namespace lw {
namespace {

using Events = std::vector<std::string>;

/// Writes down what happens to it.
struct Witness : Layer {
    Witness(Events& log, std::string ownName) : events(log), name(std::move(ownName)) {}

    void onEnter() override {
        events.push_back(name + " enters");
        Layer::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        // Logged before the base call passes the event on to the children, which is why "new
        // settles" comes ahead of "late settles" below.
        events.push_back(name + " settles");
        Layer::onEnterTransitionDidFinish();
    }
    void onExit() override {
        events.push_back(name + " leaves");
        Layer::onExit();
    }

    Events& events;
    std::string name;
};

/// Does something to the others as it enters and as it leaves.
struct Meddler : Witness {
    using Witness::Witness;

    // The own entry is logged before whenEntering runs, and the own exit after whenLeaving, so the
    // log shows on which side of them the meddling fell. Both functions must be set by then, since
    // calling an empty std::function throws.
    void onEnter() override {
        Witness::onEnter();
        whenEntering();
    }
    void onExit() override {
        whenLeaving();
        Witness::onExit();
    }

    std::function<void()> whenEntering;
    std::function<void()> whenLeaving;
};

// Counts timer calls and per-step updates apart. The count rises before onTick runs, so a callback
// that reads ticks sees the number of the current call.
struct Ticker : Node {
    void tick() {
        ++ticks;
        if (onTick) onTick();
    }
    void update(float) override { ++updates; }

    int ticks = 0;
    int updates = 0;
    std::function<void()> onTick;
};

struct EventLog {
    Events mEvents;  // outlives the engine
};
// EventLog has to stay the first base: bases are destroyed in reverse order, so the log is still
// there when the engine goes and the last witnesses write through their reference.
struct Stage : EventLog, EngineTest {};
using Time = EngineTest;
using Actions = EngineTest;

TEST_F(Stage, TransformsTurnClockwiseAboutTheAnchor) {
    Node* arm = staged();
    arm->setContentSize({100, 20});
    arm->setAnchor({0, 0.5f});
    arm->setPosition({300, 400});
    arm->setRotation(90);
    arm->setScaleX(2);
    Node* hand = Node::create();
    hand->setPosition({100, 10});
    arm->addChild(hand);

    // The hand lies (100, 0) from the anchor point (0, 10). Doubling x gives (200, 0), a clockwise
    // quarter turn gives (0, -200), and adding the position (300, 400) gives (300, 200).
    EXPECT_THAT(hand->worldPosition(), IsNear(Point{300, 200}));
    EXPECT_THAT(arm->worldBox().center(), IsNear(Point{300, 300}));
    // After the quarter turn the box is as wide as the arm is high, and that 20 is not touched by
    // the scale in x.
    EXPECT_NEAR(arm->worldBox().width, 20, 0.01);

    Layer* layer = staged<Layer>();
    layer->setScale(1.25f);
    // A layer of 640 by 960 grows to 800 by 1200; half of the extra 160 and 240 goes to each side,
    // hence -80 and -120.
    EXPECT_EQ(layer->worldBox(), (Rect{-80, -120, 800, 1200})) << "a layer scales about its centre";
}

TEST_F(Stage, ChildrenKeepZOrderThenArrivalThroughRemovals) {
    const auto tags = [] {
        std::vector<int> order;
        for (const Node* child : stage().children()) order.push_back(child->tag());
        return order;
    };
    int tag = 0;
    for (const int z : {0, 5, -1, 0, 5, -1}) stage().addChild(Node::create(), z, ++tag);
    stage().removeChildByTag(1);
    stage().addChild(Node::create(), 0, 7);
    // By z this reads 3 and 6 at -1, 4 and 7 at 0, 2 and 5 at 5. Node 7 comes after 4 although it
    // was added once node 1 had left a place at the same z.
    EXPECT_THAT(tags(), ElementsAre(3, 6, 4, 7, 2, 5));

    stage().childByTag(3)->setZOrder(9);
    stage().removeChildByTag(2);
    stage().addChild(Node::create(), 6, 8);
    // Node 3 has moved from the front of the list to its end with z 9, and node 8 with z 6 falls
    // between 5 and 3.
    EXPECT_THAT(tags(), ElementsAre(6, 4, 7, 5, 8, 3));
}

TEST_F(Stage, ARemovedNodeLastsUntilTheStepEnds) {
    const WeakPtr<Node> node = staged();
    step();
    node->removeFromParent();
    // The weak pointer still holds right after the removal, so code running in the same step may
    // go on using the node.
    EXPECT_TRUE(node);
    step();
    EXPECT_FALSE(node);
}

TEST_F(Stage, ChildrenMayComeAndGoWhileTheyEnterAndLeave) {
    const RefPtr<Node> parent = Node::create();
    auto* meddler = make<Meddler>(mEvents, "meddler");
    auto* doomed = make<Witness>(mEvents, "doomed");
    auto* bystander = make<Witness>(mEvents, "bystander");
    for (Node* child : std::initializer_list<Node*>{meddler, doomed, bystander}) parent->addChild(child);
    const WeakPtr<Node> gone = doomed;
    meddler->whenEntering = [&] {
        // The doomed node is taken out before its turn to enter, so it logs neither an entry nor
        // an exit.
        doomed->removeFromParent();
        // The newcomer enters at once, ahead of the bystander, but settles after it because
        // settling follows the order of the children.
        parent->addChild(make<Witness>(mEvents, "newcomer"));
    };
    // Runs while the parent is passing the exit on to its children; the bystander must leave
    // exactly once, through its own removal.
    meddler->whenLeaving = [&] { bystander->removeFromParent(); };

    stage().addChild(parent);
    EXPECT_THAT(std::exchange(mEvents, {}),
                ElementsAre("meddler enters", "newcomer enters", "bystander enters", "meddler settles",
                            "bystander settles", "newcomer settles"));
    step();
    EXPECT_FALSE(gone);

    parent->removeFromParent();
    EXPECT_THAT(mEvents, ElementsAre("bystander leaves", "meddler leaves", "newcomer leaves"));
}

TEST_F(Stage, AFadeEntersTheNewSceneFirstAndSettlesItLast) {
    staged<Witness>(mEvents, "old");
    EXPECT_THAT(std::exchange(mEvents, {}), ElementsAre("old enters", "old settles"));

    auto* next = make<Witness>(mEvents, "new");
    director().replaceScene(Scene::around(next), 0.5f);
    step();
    // The new scene has entered but the fade is still on, so the late child enters at once and has
    // to wait for the end of the fade to settle.
    next->addChild(make<Witness>(mEvents, "late"));
    step(29);
    EXPECT_THAT(std::exchange(mEvents, {}), ElementsAre("new enters", "late enters"));
    // The fade of 0.5 s takes 30 steps, which have now passed; the change itself is completed by
    // the step after them.
    EXPECT_TRUE(director().isChangingScene());

    step();
    EXPECT_THAT(mEvents, ElementsAre("old leaves", "new settles", "late settles"));
    EXPECT_FALSE(director().isChangingScene());
}

TEST_F(Stage, ScenesReplacedInAHurryAreAllFreed) {
    const std::size_t before = Ref::liveCount();
    for (const float fade : {0.5f, 0.5f, 0.0f, 0.5f, 0.0f}) {
        // The second scene replaces the first before any step has run, and the three steps that
        // follow are too few for a 30-step fade to finish.
        for (int twice = 0; twice < 2; ++twice) {
            Scene* scene = Scene::around(Node::create());
            // The pending call keeps its receiver alive, so scene, child and action hold each
            // other in a ring. The scene is freed only if being replaced also ends its actions.
            scene->children().front()->runAction(sequence(delay(9), call(scene, [] {})));
            director().replaceScene(scene, fade);
        }
        step(3);
    }
    // An empty scene takes the place of the one that was counted at the start, so the totals can
    // be equal.
    director().replaceScene(Scene::create());
    step(2);
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(Stage, ParallaxLayersFollowByTheirRatios) {
    auto* parallax = staged<ParallaxNode>();
    Node* fast = Node::create();
    Node* still = Node::create();
    parallax->addLayer(fast, 0, {0, 1.5f});
    parallax->addLayer(still, 0, {0, 0}, {5, 5});
    parallax->scrollTo({30, -400});
    // Each axis has its own ratio: 30 * 0 = 0 and -400 * 1.5 = -600. The still layer has ratio 0
    // and so shows just its offset.
    EXPECT_EQ(fast->worldPosition(), (Point{0, -600}));
    EXPECT_EQ(still->worldPosition(), (Point{5, 5}));
}

TEST_F(Stage, ParticlesBurstEmitAndDie) {
    writePicture("dot.png", 4, 4);
    writeFile("puff.plist", R"(<plist><dict><key>texture</key><string>dot.png</string>
        <key>colors</key><string>#ffffffff #ff000000</string><key>burst</key><integer>5</integer>
        <key>rate</key><integer>60</integer><key>duration</key><real>0.51</real><key>life</key><real>1</real>
        <key>positionX</key><real>180</real></dict></plist>)");
    auto* puff = staged<ParticleSystem>("puff.plist");
    EXPECT_EQ(puff->position(), (Point{180, 0}));
    step(45);
    // The burst gives 5, and 0.51 s at 60 a second gives 30 more. After 0.75 s none has reached
    // its life of 1 s.
    EXPECT_EQ(puff->particleCount(), 35U);
    step(60);
    EXPECT_EQ(puff->particleCount(), 0U);

    puff->resetSystem();
    // Stopping straight after the reset ends the emission but keeps the burst, so 5 particles are
    // left.
    puff->stopSystem();
    step(10);
    EXPECT_EQ(puff->particleCount(), 5U);
}

TEST_F(Time, ATimerNeverDriftsAndReschedulingDoesNotRestartIt) {
    auto* node = staged<Ticker>();
    node->schedule(&Ticker::tick, 0.1f);
    step(6000);
    EXPECT_EQ(node->ticks, 1000);

    step(4);
    // The time already waited counts towards the new interval. 0.15 s are 9 steps: 4 before this
    // call, 4 after it without a tick, and the ninth ticks. A restarted timer would need 9 steps
    // from here.
    node->schedule(&Ticker::tick, 0.15f);
    step(4);
    EXPECT_EQ(node->ticks, 1000);
    step();
    EXPECT_EQ(node->ticks, 1001);
}

TEST_F(Time, WaitsOffTheStageAndWhilePausedAndEndsWithCleanup) {
    const RefPtr<Ticker> node = make<Ticker>();
    auto* child = make<Ticker>();
    node->addChild(child);
    for (Ticker* ticker : {node.get(), child}) {
        ticker->schedule(&Ticker::tick, 0);
        ticker->scheduleUpdate();
        // One unit per step, so the x position counts the steps that the action has run and can be
        // compared with the two counters.
        ticker->runAction(moveBy(1, {60, 0}));
    }
    const auto progress = [](const Ticker* ticker) {
        return std::tuple(ticker->ticks, ticker->updates, std::lround(ticker->position().x));
    };

    // Nothing may advance yet, as the nodes are not on the stage; the counts below start from the
    // moment they are added.
    step(5);
    stage().addChild(node);
    step(3);
    node->pauseSchedulerAndActions();
    step(4);
    EXPECT_EQ(progress(node), std::tuple(3, 3, 3));
    EXPECT_EQ(progress(child), std::tuple(7, 7, 7)) << "pausing is per node";

    node->resumeSchedulerAndActions();
    step();
    node->cleanup();
    step(5);
    EXPECT_EQ(progress(node), std::tuple(4, 4, 4));
    // The child gained one step before the cleanup and none after it, so cleaning up the parent
    // reaches its children too.
    EXPECT_EQ(progress(child), std::tuple(8, 8, 8));
}

TEST_F(Time, ATimerMayRescheduleItselfAndRemoveAnyNode) {
    auto* first = staged<Ticker>();
    const RefPtr<Ticker> second = staged<Ticker>();
    first->onTick = [&] {
        // A timer set again from its own tick waits for the next step; were it run in the same
        // step, this would loop without end.
        first->scheduleOnce(&Ticker::tick, 0);
        // On the third step the first timer runs before the second, whose tick for that step is
        // then dropped. This leaves it at 2.
        if (first->ticks == 3) second->removeFromParent();
    };
    first->scheduleOnce(&Ticker::tick, 0);
    second->schedule(&Ticker::tick, 0);
    step(5);
    EXPECT_EQ(first->ticks, 5);
    EXPECT_EQ(second->ticks, 2);

    const WeakPtr<Ticker> gone = first;
    first->onTick = [&] { first->removeFromParent(); };
    step();
    EXPECT_FALSE(gone);
}

TEST_F(Time, StandsStillInTheBackground) {
    auto* node = staged<Ticker>();
    node->scheduleUpdate();
    mEngine.enterBackground();
    step(5);
    mEngine.enterForeground();
    step(2);
    EXPECT_EQ(node->updates, 2);
}

TEST(Host, FixesTheWidthAndLetsAFixedClockFollowGameTime) {
    Engine engine({.frameSize = {360, 800}, .fixedClock = 1000});
    director().setDesignWidth(640);
    // The height follows the shape of the frame: 640 * 800 / 360 is 1422.2, kept as 1422.
    EXPECT_EQ(director().winSize(), (Size{640, 1422}));
    for (int step = 0; step < 150; ++step) engine.step();
    // 150 steps are 2.5 s, and the clock shows whole seconds: 1000 + 2.
    EXPECT_EQ(wallClock(), 1002);
}

TEST_F(Actions, MotionsAddUp) {
    Node* node = staged();
    node->runAction(moveTo(1, {100, 0}));
    step();
    node->runAction(moveBy(0.5f, {0, 40}));
    step(10);
    // Both motions are under way here. The shift survives to the end only because actions add
    // their change of each step to the position instead of setting it outright.
    node->setPosition(node->position() + Point{7, 7});
    step(49);
    EXPECT_THAT(node->position(), IsNear(Point{107, 47}));
}

TEST_F(Actions, CurvesPassWhereTheyShould) {
    // Each curve starts at (10, 10) and lasts one second. The Bezier's halfway x, for example, is
    // (10 + 3 * 10 + 3 * 110 + 110) / 8 = 60, and the squared ease covers a quarter of 100 units,
    // giving 35.
    const struct {
        RefPtr<Action> action;
        Point halfway;
        Point end;
    } cases[] = {
        {bezierTo(1, {10, 110}, {110, 110}, {110, 10}), {60, 85}, {110, 10}},
        {cardinalSplineBy(1, {{0, 0}, {80, 40}}, 1), {50, 30}, {90, 50}},
        {cardinalSplineBy(1, {{0, 0}, {80, 40}, {0, 80}}, 0), {90, 50}, {10, 90}},
        {easeIn(moveTo(1, {110, 10}), 2), {35, 10}, {110, 10}},
    };
    for (const auto& [action, halfway, end] : cases) {
        Node* node = staged();
        node->setPosition({10, 10});
        node->runAction(action);
        step(30);
        EXPECT_THAT(node->position(), IsNear(halfway));
        step(30);
        EXPECT_THAT(node->position(), IsNear(end));
    }
}

TEST_F(Actions, ReversesUndoTheirActions) {
    Node* node = staged();
    node->runAction(spawn(thereAndBack(scaleBy(0.5f, 2, 1)), thereAndBack(rotateBy(0.5f, 90)),
                          thereAndBack(tintBy(0.5f, 0, -255, -255)), sequence(fadeOut(0.5f), fadeIn(0.5f))));
    step(30);
    EXPECT_EQ(std::tuple(node->scaleX(), node->rotation(), node->color(), node->opacity()),
              std::tuple(2, 90, Color{255, 0, 0}, 0));
    // The scaling has a factor of 1 for y, so its way back must leave a y scale set meanwhile
    // alone.
    node->setScaleY(7);
    step(30);
    EXPECT_EQ(std::tuple(node->scaleX(), node->rotation(), node->color(), node->opacity()),
              std::tuple(1, 0, kWhite, 255));
    EXPECT_EQ(node->scaleY(), 7);
}

TEST_F(Actions, RepeatsCarryLeftoverTimeAndNeverHang) {
    auto* node = staged<Ticker>();
    // A round takes 0.025 s, or one and a half steps, so 600 steps hold 400 rounds. Dropping the
    // leftover half step would make each round two steps long and give 300.
    node->runAction(repeatForever(sequence(delay(0.025f), call(node, &Ticker::tick))));
    step(600);
    EXPECT_EQ(node->ticks, 400);

    auto* instant = staged<Ticker>();
    // A round that takes no time has to be limited to one per step, or the repeat would never
    // return.
    instant->runAction(repeatForever(call(instant, &Ticker::tick)));
    auto* counted = staged<Ticker>();
    counted->runAction(repeat(sequence(delay(0.05f), call(counted, &Ticker::tick)), 3));
    step(20);
    EXPECT_EQ(instant->ticks, 20);
    EXPECT_EQ(counted->ticks, 3);
}

TEST_F(Actions, ASequenceEndsWhenItsCallbackRemovesTheNode) {
    // Held here so that ticks can still be read after the callback has taken the node off the
    // stage.
    const RefPtr<Ticker> node = staged<Ticker>();
    node->runAction(
        repeatForever(sequence(call(node.get(), &Node::removeFromParent), call(node.get(), &Ticker::tick))));
    step(3);
    EXPECT_EQ(node->ticks, 0);
}

TEST_F(Actions, AnActionMayStopAnotherAndStartOneOfItsOwn) {
    Node* node = staged();
    Action* drift = node->runAction(moveBy(1, {60, 0}));
    float stoppedAt = -1;
    node->runAction(sequence(delay(0.1f), call(node, [node, drift, &stoppedAt] {
                                 stoppedAt = node->position().x;
                                 node->stopAction(drift);
                                 node->runAction(moveBy(0.5f, {0, 30}));
                             })));
    step(60);
    // The drift makes one unit per step and 0.1 s are 6 steps. The margin of 1 allows for either
    // action running first in that step.
    EXPECT_NEAR(stoppedAt, 6, 1);
    EXPECT_THAT(node->position(), IsNear(Point{stoppedAt, 30}));
}

TEST_F(Actions, APendingCallbackKeepsItsReceiverAliveButNoNodeKeepsItself) {
    // A weak pointer, so the pending call is all that keeps this node beyond the step.
    const WeakPtr<Ticker> receiver = make<Ticker>();
    int heard = 0;
    // Counted outside the node, which is gone by the time the count is checked.
    receiver->onTick = [&heard] { ++heard; };
    staged()->runAction(sequence(delay(0.1f), call(receiver.get(), &Ticker::tick)));
    const WeakPtr<Ticker> loner = make<Ticker>();
    // The call names the node that runs it. If it held that node, the two would keep each other
    // alive for good.
    loner->runAction(sequence(delay(1), call(loner.get(), &Ticker::tick)));

    step(5);
    EXPECT_TRUE(receiver);
    EXPECT_FALSE(loner);
    step();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(receiver);
}

TEST_F(Actions, AnAnimationShowsEachFrameForItsTimeAndSkipsAMissingOne) {
    writeSheet();
    spriteFrameCache().addSheet("sheet.plist");
    auto* sprite = staged<Sprite>();
    sprite->runAction(repeatForever(animate(spriteFrameCache().frames("a%d.png", 4), 0.05f)));
    std::vector<int> widths;
    for (int i = 0; i < 13; ++i) {
        step();
        widths.push_back(static_cast<int>(sprite->contentSize().width));
    }
    // Each frame has 3 steps, the change showing on the third. The missing fourth frame keeps its
    // time, during which the width of 30 stays, and the round starts again after 12 steps.
    EXPECT_THAT(widths, ElementsAre(10, 10, 20, 20, 20, 30, 30, 30, 30, 30, 30, 10, 10));
    EXPECT_THAT(package().missing(), ElementsAre("a4.png"));
}

}  // namespace
}  // namespace lw
