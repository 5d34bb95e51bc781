// The actions that call back, and those made of other actions.
#include <algorithm>

#include "actions/Actions.h"
#include "scene/Node.h"

namespace lw {
namespace {

// The reference keeps the receiver alive while the call is pending; mWork carries whatever pointer
// it captured itself.
class Call : public Action {
public:
    Call(Ref* receiver, std::function<void()> work) : mReceiver(receiver), mWork(std::move(work)) {}

    // A node that owned itself through its own action would never be freed.
    void willRunOn(Node& target) override {
        // Only the owning reference goes; mWork still runs as before.
        if (mReceiver.get() == &target) mReceiver = nullptr;
    }

private:
    Leftover onAdvance(Node& /*target*/, double seconds) override {
        mWork();
        // Handing back the whole step lets a Sequence run its next member within the same step.
        return seconds;
    }

    RefPtr<Ref> mReceiver;
    std::function<void()> mWork;
};

class Group : public Action {
public:
    explicit Group(const std::vector<Action*>& members) : mMembers(members.begin(), members.end()) {}

    // Passed down so that a Call inside nested groups also drops its reference to the target.
    void willRunOn(Node& target) override {
        for (Action* member : mMembers) member->willRunOn(target);
    }

protected:
    const std::vector<RefPtr<Action>>& members() const { return mMembers; }

private:
    // Stops finished members and those not yet begun as well, so stop() has to bear both.
    void onStop(Node& /*target*/) override {
        for (Action* member : mMembers) member->stop();
    }

    std::vector<RefPtr<Action>> mMembers;
};

// mCurrent stays on an unfinished member, and the next step resumes there. If the first member
// needs 0.04 of a 0.10 step, the second gets 0.06 at once. An empty sequence ends immediately and
// returns all its time.
class Sequence : public Group {
public:
    using Group::Group;

private:
    void onStart(Node& /*target*/) override { mCurrent = 0; }

    Leftover onAdvance(Node& target, double seconds) override {
        for (; mCurrent < members().size(); ++mCurrent) {
            const Leftover leftover = members()[mCurrent]->advance(target, seconds);
            // A member's call-back may have stopped this sequence, and the next member must not
            // run after that.
            if (!leftover || !isRunning()) return std::nullopt;
            seconds = *leftover;
        }
        return seconds;
    }

    std::size_t mCurrent = 0;
};

class Spawn : public Group {
public:
    using Group::Group;

private:
    void onStart(Node& /*target*/) override { mUnfinished.assign(members().begin(), members().end()); }

    Leftover onAdvance(Node& target, double seconds) override {
        // The longest member decides what is left over: if two finish with 0.08 and 0.03 to spare,
        // 0.03 is returned.
        double least = seconds;
        for (Action*& member : mUnfinished) {
            const Leftover leftover = member->advance(target, seconds);
            if (!isRunning()) return std::nullopt;
            if (!leftover) continue;
            least = std::min(least, *leftover);
            // Nulled here and erased after the loop, because erasing now would upset the
            // iteration.
            member = nullptr;
        }
        std::erase(mUnfinished, nullptr);
        return mUnfinished.empty() ? Leftover(least) : std::nullopt;
    }

    std::vector<Action*> mUnfinished;
};

class RepeatForever : public Group {
public:
    explicit RepeatForever(Action* action) : Group({action}) {}

private:
    Leftover onAdvance(Node& target, double seconds) override {
        for (;;) {
            const Leftover leftover = members().front()->advance(target, seconds);
            // A round that took no time is not run again in this step, or the step would never end.
            if (!leftover || !isRunning() || *leftover >= seconds) return std::nullopt;
            // A 0.03 round in a 0.10 step leaves 0.07, 0.04, then 0.01 for a fourth round that
            // stays unfinished.
            seconds = *leftover;
        }
    }
};

}  // namespace

Action* call(Ref* receiver, std::function<void()> work) {
    return make<Call>(receiver, std::move(work));
}

Action* sequence(const std::vector<Action*>& actions) {
    return make<Sequence>(actions);
}

Action* spawn(const std::vector<Action*>& actions) {
    return make<Spawn>(actions);
}

Action* repeat(Action* action, int times) {
    // The same object stands in the list repeatedly, so it has to start afresh after finishing.
    // Zero or fewer times gives an empty sequence, which ends at once.
    return sequence(std::vector<Action*>(std::max(times, 0), action));
}

Action* repeatForever(Action* action) {
    return make<RepeatForever>(action);
}

Action* thereAndBack(ReversibleAction* action) {
    return sequence(action, action->reverse());
}

}  // namespace lw
