/*
 * Steps nodes in three passes, so every node's actions have run before the first update, and every
 * update before the first timer.
 */
#include "scene/Scheduler.h"

#include "core/Step.h"
#include "scene/Node.h"

namespace lw {

void Scheduler::enlist(Node& node) {
    node.mEnlisted = true;
    mNodes.emplace_back(&node);
}

void Scheduler::step() {
    ++mStepCount;
    const std::size_t count = mNodes.size();  // those enlisted from here on wait for the next step
    // Indexes stay valid when a callback enlists a node and the vector grows. Erasing nodes in
    // here would break them.
    for (std::size_t i = 0; i < count; ++i) mNodes[i]->runActions(mStepCount);
    for (std::size_t i = 0; i < count; ++i) mNodes[i]->runUpdate(mStepCount);
    for (std::size_t i = 0; i < count; ++i) mNodes[i]->runTimers(mStepCount);
    for (const auto& work : mEveryStep) work(static_cast<float>(kStepSeconds));
}

void Scheduler::dropIdleNodes() {
    std::erase_if(mNodes, [](const RefPtr<Node>& node) {
        node->mEnlisted = node->isRunning() && node->hasWork();
        if (!node->mEnlisted) node->keepUntilStepEnds();
        return !node->mEnlisted;
    });
}

}  // namespace lw
