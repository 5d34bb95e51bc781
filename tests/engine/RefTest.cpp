/*
 * Checks when counted objects die and that an array may be edited during a walk. An object from
 * make lives until the drain, and after that only as long as something owns it.
 */
#include <gmock/gmock.h>

#include "core/ObjectArray.h"
#include "core/Ref.h"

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

    // Dropping the last owner destroys the object at once, without another drain.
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
            things->remove(things->at(2));
            things->add(make<Thing>(6));
        }
        // The array was the only owner of 2, yet 2 must still be readable here after its removal.
        seen.push_back(thing->number);
    }

    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3, 5));
    EXPECT_EQ(things->size(), 4U);
    EXPECT_EQ(things->at(3)->number, 6);
    Ref::drainAutoreleased();
}

}  // namespace
}  // namespace lw
