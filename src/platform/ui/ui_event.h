#pragma once
// A list of callbacks a widget calls when something happens (a click, a new
// value). Listeners may add or remove listeners, or destroy nodes, while the event
// runs: a removed listener is not called again, an added one waits for the next time.

#include <functional>
#include <memory>
#include <vector>

namespace eng {

template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    /// Adds a callback; returns an id for RemoveListener. Empty callbacks are ignored (0).
    int AddListener(Callback fn) {
        if (!fn) return 0;
        auto l = std::make_shared<Listener>();
        l->fn = std::move(fn);
        l->id = ++nextId_;
        listeners_.push_back(std::move(l));
        return nextId_;
    }
    /// Removes the listener with that id (unknown ids are ignored).
    void RemoveListener(int id) {
        for (auto& l : listeners_)
            if (l->id == id) l->dead = true;
        Compact();
    }
    /// Removes every listener.
    void RemoveAllListeners() {
        for (auto& l : listeners_) l->dead = true;
        Compact();
    }
    /// Listeners still attached.
    int ListenerCount() const {
        int n = 0;
        for (auto& l : listeners_) n += l->dead ? 0 : 1;
        return n;
    }
    /// Calls every listener in the order added.
    void Invoke(Args... args) {
        ++depth_;
        size_t count = listeners_.size();
        for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
            std::shared_ptr<Listener> keep = listeners_[i];  // survives removal mid-call
            if (!keep->dead) keep->fn(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Listener {
        Callback fn;
        int id = 0;
        bool dead = false;
    };
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) { return l->dead; });
    }
    std::vector<std::shared_ptr<Listener>> listeners_;
    int nextId_ = 0;
    int depth_ = 0;
};

}  // namespace eng
