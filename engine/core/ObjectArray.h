// An ordered list that owns its objects and may be changed while it is being walked: a walk skips what
// has been removed, never skips anything else, and does not see what was added after it began.
#pragma once

#include <algorithm>
#include <iterator>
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
    bool contains(const T* object) const {
        return object && std::find(mSlots.begin(), mSlots.end(), object) != mSlots.end();
    }

    /// The object at `index`, or null beyond the end.
    T* at(std::size_t index) const {
        if (mHoles == 0) return index < mSlots.size() ? mSlots[index].get() : nullptr;
        for (const RefPtr<T>& slot : mSlots) {
            if (slot && index-- == 0) return slot;
        }
        return nullptr;
    }

    void add(T* object) { mSlots.emplace_back(object); }

    /// A removed object stays valid until the step ends.
    void remove(const T* object) {
        const auto slot = std::find(mSlots.begin(), mSlots.end(), object);
        if (slot != mSlots.end()) vacate(*slot);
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
        slot = nullptr;
        ++mHoles;
    }

    void closeHoles() {
        if (mWalks > 0 || mHoles == 0) return;
        std::erase_if(mSlots, [](const RefPtr<T>& slot) { return !slot; });
        mHoles = 0;
    }

    std::vector<RefPtr<T>> mSlots;  // null where an object was removed during a walk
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
