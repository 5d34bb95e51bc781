// How a class meets its layout file (docs/layouts.md): it names the nodes it wants and the call-backs it
// offers, and the reader connects them.
//
//     void PauseLayer::bind(Bindings& layout) {
//         layout.member("mSoundNode", mSoundNode);
//         layout.button("mPauseContinueClicked", this, &PauseLayer::onContinueClicked);
//     }
#pragma once

#include <functional>
#include <map>
#include <string>

#include "scene/Node.h"

namespace lw {

class Bindings {
public:
    /// The file must hold a node of this name and kind, or it is refused whole: once loaded, a member is
    /// never null.
    template <class T>
    void member(const std::string& name, RefPtr<T>& slot) {
        mMembers[name] = [&slot](Node* node) {
            slot = dynamic_cast<T*>(node);
            return static_cast<bool>(slot);
        };
    }

    /// What a button that names this call-back does.
    template <class T, class Method, class... Args>
    void button(const std::string& name, T* receiver, Method method, Args... args) {
        callback(name, receiver, method, args...);
    }

    /// What a timeline that names this call-back does.
    template <class T, class Method, class... Args>
    void callback(const std::string& name, T* receiver, Method method, Args... args) {
        mCallbacks[name] = [weak = WeakPtr<T>(receiver), method, args...] {
            if (weak) std::invoke(method, weak.get(), args...);
        };
    }

private:
    friend class LayoutBuilder;

    std::map<std::string, std::function<bool(Node*)>> mMembers;
    std::map<std::string, std::function<void()>> mCallbacks;
};

/// A node class that a layout file names. Members and call-backs bind to the nearest such node above them.
class LayoutClass {
public:
    virtual void bind(Bindings& /*layout*/) {}
    /// The whole file has been read and bound. Inner classes hear it before the root.
    virtual void onNodeLoaded() {}

protected:
    ~LayoutClass() = default;
};

/// Makes the node for a class name in a layout file.
using NodeLoader = Node* (*)();

template <class T>
struct LayerLoader {
    static constexpr NodeLoader loader() {
        return []() -> Node* { return T::create(); };
    }
};

}  // namespace lw
