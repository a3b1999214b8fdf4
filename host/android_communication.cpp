#include "host/android_communication.h"

#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "host/host_links.h"
#include "platform/log.h"
#include "platform/services.h"

namespace {

struct Bridge {
    std::map<std::string, AndroidCommunication::Handler, std::less<>> handlers;
    std::mutex answersMutex;  // the host may answer from its own thread
    std::deque<std::pair<std::string, std::string>> answers;
};

Bridge& B() {
    static Bridge bridge;
    return bridge;
}

}  // namespace

bool AndroidCommunication::CallAndroidStudio(std::string_view functionName, std::string_view param1,
                                             std::optional<std::string_view> param2,
                                             std::optional<std::string_view> param3) {
    if (functionName.empty()) {
        platform::Log::Error("CallAndroidStudio: no method name");
        return false;
    }
    std::string argument(param1);
    if (functionName == kMiscellaneousFunctions) {
        // The desktop host opens pages: it gets the checked address, never a raw key.
        std::optional<std::string> address = HostLinks::AddressFor(param1);
        if (!address) {
            platform::Log::Error("CallAndroidStudio: " + std::string(functionName) + "(" +
                                 std::string(param1) + ") refused");
            return false;
        }
        argument = *address;
    }
    if (param2) {
        argument.append(1, '|').append(*param2);
        if (param3) {
            argument.append(1, '|').append(*param3);
        }
    }
    bool ok = false;
    try {
        ok = platform::Services::host().Call(std::string(functionName), argument);
    } catch (const std::exception& e) {
        platform::Log::Error("CallAndroidStudio: host threw in " + std::string(functionName) +
                             ": " + e.what());
        return false;
    }
    if (!ok) {
        platform::Log::Error("CallAndroidStudio: the host could not carry out " +
                             std::string(functionName) + "(" + std::string(param1) + ")");
    }
    return ok;
}

void AndroidCommunication::RegisterHandler(const std::string& handlerName, Handler handler) {
    B().handlers[handlerName] = std::move(handler);
}

void AndroidCommunication::UnregisterHandler(const std::string& handlerName) {
    B().handlers.erase(handlerName);
}

void AndroidCommunication::ClearHandlers() {
    B().handlers.clear();
    std::lock_guard lock(B().answersMutex);
    B().answers.clear();
}

void AndroidCommunication::ConnectHost() {
    platform::Services::host().SetCallback(
        [](const std::string& handler, const std::string& argument) {
            std::lock_guard lock(B().answersMutex);
            B().answers.emplace_back(handler, argument);
        });
}

void AndroidCommunication::DeliverAnswers() {
    std::deque<std::pair<std::string, std::string>> pending;
    {
        std::lock_guard lock(B().answersMutex);
        pending.swap(B().answers);
    }
    for (const auto& [handler, argument] : pending) {
        auto it = B().handlers.find(handler);
        if (it == B().handlers.end() || !it->second) {
            platform::Log::Warning("Host answered an unknown handler: " + handler);
            continue;
        }
        Handler call = it->second;  // a handler may unregister itself
        call(argument);
    }
}
