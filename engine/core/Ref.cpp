#include "core/Ref.h"

#include <vector>

namespace lw {
namespace {

std::size_t gLiveCount = 0;
std::vector<Ref*> gAutoreleased;

}  // namespace

Ref::Ref() {
    ++gLiveCount;
    gAutoreleased.push_back(this);
}

Ref::~Ref() {
    --gLiveCount;
}

std::size_t Ref::liveCount() {
    return gLiveCount;
}

void Ref::keepUntilStepEnds() {
    retain();
    gAutoreleased.push_back(this);
}

void Ref::drainAutoreleased() {
    // Destructors may autorelease further objects.
    while (!gAutoreleased.empty()) {
        for (Ref* object : std::exchange(gAutoreleased, {})) object->release();
    }
}

void Ref::release() {
    if (--mOwners > 0) return;
    // Cut the weak pointers first, so that nobody reaches a half-destroyed object.
    if (mWeakLink) *mWeakLink = nullptr;
    delete this;
}

const std::shared_ptr<Ref*>& Ref::weakLink() {
    if (!mWeakLink) mWeakLink = std::make_shared<Ref*>(this);
    return mWeakLink;
}

}  // namespace lw
