// Reference counting. Every engine object derives from Ref and is made by `make`, which hands it back
// autoreleased: it lives to the end of the step, and after that for as long as a RefPtr owns it.
// A WeakPtr does not own its object and reads null once the object is gone.
//
// Both pointers convert to T*, and can be declared, copied and destroyed while T is incomplete.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace lw {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    /// How many objects exist right now.
    static std::size_t liveCount();

    /// Whether more than one pointer owns this object; a cache asks before it lets go.
    bool isShared() const { return mOwners > 1; }

    /// Keeps this object alive until the current step ends, whoever lets go of it before.
    void keepUntilStepEnds();

    /// Ends the step for every autoreleased object.
    static void drainAutoreleased();

protected:
    Ref();
    virtual ~Ref();

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakPtr;

    void retain() { ++mOwners; }
    void release();
    const std::shared_ptr<Ref*>& weakLink();

    int mOwners = 1;  // the first owner is the autorelease pool
    std::shared_ptr<Ref*> mWeakLink;
};

template <std::derived_from<Ref> T, class... Args>
T* make(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : mObject(object) { retain(); }
    RefPtr(const RefPtr& other) : mObject(other.mObject) { retain(); }
    RefPtr(RefPtr&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}
    ~RefPtr() {
        if (mObject) mObject->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(mObject, other.mObject);
        return *this;
    }

    T* get() const { return static_cast<T*>(mObject); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return mObject != nullptr; }

private:
    void retain() {
        if (mObject) mObject->retain();
    }

    Ref* mObject = nullptr;
};

template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) {
        if (Ref* base = object) mLink = base->weakLink();
    }

    T* get() const { return mLink ? static_cast<T*>(*mLink) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return mLink && *mLink; }

private:
    std::shared_ptr<Ref*> mLink;
};

}  // namespace lw
