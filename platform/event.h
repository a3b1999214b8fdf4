#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// A multicast event. Handlers may subscribe or unsubscribe while it is being raised: the
// raise works on the handlers that were subscribed when it began, minus those removed since.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Id Subscribe(Handler handler) {
        Id id = ++lastId_;
        handlers_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void Unsubscribe(Id id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot) {
            if (IsSubscribed(e.id)) {
                (*e.handler)(args...);
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Handler> handler;
    };
    bool IsSubscribed(Id id) const {
        for (const Entry& e : handlers_) {
            if (e.id == id) {
                return true;
            }
        }
        return false;
    }
    std::vector<Entry> handlers_;
    Id lastId_ = 0;
};

}  // namespace platform
