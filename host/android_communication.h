#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The bridge to the host activity (platform::Services::host()). The game calls host methods
// by name; the host answers by handler name with one string, delivered here on the main
// thread (see DeliverAnswers).
//
// On the desktop "MiscellaneousFunctions" opens one of the game's pages: its parameter
// ("Rate", "MoreGames", "FacebookFollow", ...) is looked up in HostLinks, the address is
// checked, and the host receives the method with the checked https address as its argument.
class AndroidCommunication {
public:
    static constexpr std::string_view kMiscellaneousFunctions = "MiscellaneousFunctions";
    static constexpr std::string_view kCallGameReview = "CallGameReview";

    // Calls the host's method with one, two or three parameters (the host receives them
    // joined by '|'). Returns false, with an error logged, when the call is refused (unknown
    // page, bad address) or the host reports a failure; nothing else changes then.
    static bool CallAndroidStudio(std::string_view functionName, std::string_view param1,
                                  std::optional<std::string_view> param2 = std::nullopt,
                                  std::optional<std::string_view> param3 = std::nullopt);

    // Handlers the host may call back ("NativeGameReviewScreenClosed", ...).
    using Handler = std::function<void(const std::string& argument)>;
    static void RegisterHandler(const std::string& handlerName, Handler handler);
    static void UnregisterHandler(const std::string& handlerName);
    // Points the current host's answers at this bridge. Answers are queued (the host may
    // answer from its own thread) and run by DeliverAnswers on the main thread.
    static void ConnectHost();
    // Runs the queued answers; an answer for an unknown handler is logged and dropped.
    static void DeliverAnswers();
    static void ClearHandlers();

    // Analytics: the game reports nothing.
    static void LogSimpleFirebaseEvent(std::string_view eventName) { (void)eventName; }
    static void LogEventWithParameters(std::string_view eventName, std::string_view parameter,
                                       std::string_view value) {
        (void)eventName;
        (void)parameter;
        (void)value;
    }
    static void LogTutorialGameMode(std::string_view gameMode) { (void)gameMode; }

    AndroidCommunication() = delete;
};
