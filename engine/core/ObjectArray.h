// An ordered list that owns its objects and may be changed while it is being walked: a walk skips what
// has been removed, never skips anything else, and does not see what was added after it began.
#pragma once

#include <iterator>
#include <unordered_map>
#include <vector>

#include "core/Ref.h"

namespace lw {

template <class T>
class ObjectArray : public Ref {
public:
    class Walk;

    static ObjectArray* create() { return make<ObjectArray>(); }

    std::size_t size() const { return mSlots.size() - mHoles; }
    bool empty() const { return size() == 0; }
    bool contains(const T* object) const { return mSlotOf.contains(object); }

    /// The object at `index`, or null beyond the end.
    T* at(std::size_t index) const {
        if (mHoles == 0) return index < mSlots.size() ? mSlots[index].get() : nullptr;
        for (const RefPtr<T>& slot : mSlots) {
            if (slot && index-- == 0) return slot;
        }
        return nullptr;
    }

    /// An object is in the list at most once: adding it again, or adding null, does nothing.
    void add(T* object) {
        if (object && mSlotOf.emplace(object, mSlots.size()).second) mSlots.emplace_back(object);
    }

    /// A removed object stays valid until the step ends.
    void remove(const T* object) {
        const auto found = mSlotOf.find(object);
        if (found != mSlotOf.end()) vacate(mSlots[found->second]);
        closeHoles();
    }

    void clear() {
        for (RefPtr<T>& slot : mSlots) vacate(slot);
        closeHoles();
    }

    Walk begin() { return Walk(*this); }
    std::default_sentinel_t end() { return {}; }

private:
    void vacate(RefPtr<T>& slot) {
        if (!slot) return;
        slot->keepUntilStepEnds();
        mSlotOf.erase(slot.get());
        slot = nullptr;
        ++mHoles;
    }

    // Only once they are the majority, so that removing costs the same among ten objects or five thousand.
    void closeHoles() {
        if (mWalks > 0 || mHoles <= mSlots.size() / 2) return;
        std::erase_if(mSlots, [](const RefPtr<T>& slot) { return !slot; });
        for (std::size_t slot = 0; slot < mSlots.size(); ++slot) mSlotOf[mSlots[slot].get()] = slot;
        mHoles = 0;
    }

    std::vector<RefPtr<T>> mSlots;  // null where an object was removed
    std::unordered_map<const T*, std::size_t> mSlotOf;
    std::size_t mHoles = 0;
    int mWalks = 0;
};

template <class T>
class ObjectArray<T>::Walk {
public:
    explicit Walk(ObjectArray& array) : mArray(&array), mEnd(array.mSlots.size()) {
        ++array.mWalks;
        skipHoles();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() {
        --mArray->mWalks;
        mArray->closeHoles();
    }

    T* operator*() const { return mArray->mSlots[mIndex]; }
    bool operator==(std::default_sentinel_t) const { return mIndex == mEnd; }
    void operator++() {
        ++mIndex;
        skipHoles();
    }

private:
    void skipHoles() {
        while (mIndex < mEnd && !mArray->mSlots[mIndex]) ++mIndex;
    }

    RefPtr<ObjectArray> mArray;
    std::size_t mIndex = 0;
    std::size_t mEnd;
};

}  // namespace lw
