/*
 * Checks the engine's basic parts without starting an engine: object lifetime, an array edited
 * during a walk, timing, random draws, UTF-8 and window sizes. Objects from make stay alive until
 * Ref::drainAutoreleased, so the first two tests call it to leave them with their real owners
 * only. The other tests work on plain values and share nothing.
 */
#include <gmock/gmock.h>

#include "core/ObjectArray.h"
#include "core/Parse.h"
#include "core/Ref.h"
#include "host/FramePacer.h"
#include "host/Window.h"
#include "services/Random.h"

namespace lw {
namespace {

struct Thing : Ref {
    explicit Thing(int value = 0) : number(value) {}
    int number;
};

TEST(Ref, LivesToTheEndOfTheStepAndThenWhileOwned) {
    const WeakPtr<Thing> unowned = make<Thing>();
    RefPtr<Thing> owner = make<Thing>();
    const WeakPtr<Thing> owned = owner.get();
    EXPECT_TRUE(unowned);

    Ref::drainAutoreleased();
    EXPECT_FALSE(unowned);
    EXPECT_TRUE(owned);

    owner = nullptr;
    EXPECT_EQ(owned.get(), nullptr);
}

TEST(ObjectArray, MayChangeWhileItIsWalked) {
    const RefPtr<ObjectArray<Thing>> things = ObjectArray<Thing>::create();
    for (int number = 1; number <= 5; ++number) things->add(make<Thing>(number));
    Ref::drainAutoreleased();

    std::vector<int> seen;
    for (Thing* thing : *things) {
        if (thing->number == 2) {
            things->remove(thing);
            // With 2 gone the list is 1, 3, 4, 5, so index 2 is 4, which the walk has not reached
            // and must now skip. The 6 added next is not visited either.
            things->remove(things->at(2));
            things->add(make<Thing>(6));
        }
        seen.push_back(thing->number);
    }

    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3, 5));
    EXPECT_EQ(things->size(), 4U);
    EXPECT_EQ(things->at(3)->number, 6);
    Ref::drainAutoreleased();
}

TEST(Step, IntervalsRoundUpToWholeSteps) {
    // At 60 steps a second 0.06 s is 3.6 steps, so 4, and zero still takes 1. 0.1f lies slightly
    // above a tenth but must not tip over to 7.
    const std::pair<float, int> kCases[] = {{0, 1},    {0.01f, 1}, {0.06f, 4}, {0.08f, 5},
                                            {0.1f, 6}, {0.15f, 9}, {3.5f, 210}};
    for (const auto& [seconds, steps] : kCases) EXPECT_EQ(stepsIn(seconds), steps) << seconds;
}

TEST(FramePacer, StepsSixtyTimesASecondAtAnyDisplayRate) {
    using namespace std::chrono_literals;
    for (const int rate : {30, 50, 60, 75, 144, 240}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(start);
        int steps = 0;
        for (int frame = 0; frame < 10 * rate; ++frame)
            steps += pacer.takeDueSteps(start + frame * 1'000'000'000ns / rate);
        EXPECT_NEAR(steps, 600, 1) << rate;

        // The gap of ten seconds owes about 600 steps. They are capped and the rest dropped, or
        // the next call would still find some due.
        EXPECT_EQ(pacer.takeDueSteps(start + 20s), FramePacer::kMostStepsAtOnce);
        EXPECT_EQ(pacer.takeDueSteps(start + 20s + 1ms), 0) << "a stall is forgotten";
    }
}

TEST(Random, RepeatsFromItsSeedAndFollowsPosix) {
    Random first(7);
    Random second(7);
    EXPECT_EQ(first.lrand48(), second.lrand48());
    EXPECT_EQ(first.arc4random(), second.arc4random());
    EXPECT_NE(Random(8).arc4random(), Random(7).arc4random());

    first.srand48(12345);
    ::srand48(12345);
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(first.lrand48(), ::lrand48());
}

TEST(Random, TheLargestDrawStaysBelowOneAndInsideAList) {
    // A float holds 24 significant bits, so 2^31 - 1 rounds up to 2^31. Dividing that by 2^31
    // would give 1, and an index one past the end of a list.
    const float largest = Random::toUniform(0x7FFF'FFFF);
    EXPECT_LT(largest, 1.0f);
    for (int size = 1; size <= 1000; ++size)
        ASSERT_LT(static_cast<int>(largest * static_cast<float>(size)), size);
}

TEST(Utf8, SurvivesTheRoundTripAndBadBytes) {
    EXPECT_EQ(decodeUtf8("a×灯😀"), U"a×灯😀");
    EXPECT_EQ(encodeUtf8(U"a×灯😀"), "a×灯😀");
    // 0x80 continues nothing, and E7 81 lacks its third byte: one replacement for each fault, and
    // the z between them survives.
    EXPECT_EQ(decodeUtf8("\x80z\xE7\x81"), U"\uFFFDz\uFFFD");
}

TEST(WindowSize, TakesOnlyAPhonesShape) {
    EXPECT_EQ(parseWindowSize("640x1420"), (Size{640, 1420}));
    EXPECT_EQ(parseWindowSize("320x480"), (Size{320, 480}));
    // 2x3 has the shape of 320x480, so the size is checked as well as the shape. The last width
    // does not fit in 32 bits.
    for (const char* bad : {"", "640", "640x", "x960", "640x960x", "960x640", "640x2000", "-640x-960", "2x3",
                            "99999999999x9"}) {
        EXPECT_THROW(parseWindowSize(bad), std::runtime_error) << bad;
    }
}

}  // namespace
}  // namespace lw
