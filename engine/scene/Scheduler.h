// Runs one step of every node that has actions, an update or timers, in the order in which they got them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Ref.h"

namespace lw {

class Node;

class Scheduler {
public:
    /// Calls `work` with the step's seconds in every step from now on, whatever is on the stage.
    void everyStep(std::function<void(float)> work) { mEveryStep.push_back(std::move(work)); }

    /// How many steps have begun.
    std::uint64_t stepCount() const { return mStepCount; }

    void step();
    /// Lets go of the nodes that have left the stage or have nothing to do.
    void dropIdleNodes();

private:
    friend class Node;

    void enlist(Node& node);

    std::vector<RefPtr<Node>> mNodes;
    std::vector<std::function<void(float)>> mEveryStep;
    std::uint64_t mStepCount = 0;
};

}  // namespace lw
