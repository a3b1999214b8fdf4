#pragma once

#include <functional>
#include <string>

namespace platform {

// The host activity bridge: the game calls named host methods with one string argument;
// the host may answer later by calling a named handler back on the game's side.
class HostActivity {
public:
    using Callback = std::function<void(const std::string& handler, const std::string& argument)>;
    virtual ~HostActivity() = default;
    // Returns false when the host could not carry out the call.
    virtual bool Call(const std::string& method, const std::string& argument) = 0;
    // Puts text on the system clipboard; false when this host has none.
    virtual bool CopyText(const std::string& text) {
        (void)text;
        return false;
    }
    void SetCallback(Callback callback) { callback_ = std::move(callback); }

protected:
    void Answer(const std::string& handler, const std::string& argument) const {
        if (callback_) {
            callback_(handler, argument);
        }
    }

private:
    Callback callback_;
};

// Default host: records calls, answers nothing.
class NullHostActivity final : public HostActivity {
public:
    bool Call(const std::string& method, const std::string& argument) override {
        lastMethod = method;
        lastArgument = argument;
        ++calls;
        return true;
    }
    bool CopyText(const std::string& text) override {
        clipboard = text;
        return true;
    }
    std::string clipboard;
    std::string lastMethod;
    std::string lastArgument;
    int calls = 0;
};

}  // namespace platform
