#include "frontend/libnotify_notifier.h"

#include <libnotify/notify.h>

#include "platform/log.h"

namespace frontend {

using platform::Log;

namespace {

struct Wait {
    GMainLoop* loop = nullptr;
    LibnotifyNotifier::Outcome outcome = LibnotifyNotifier::Outcome::Closed;
};

void OnAction(NotifyNotification*, char*, gpointer data) {
    auto* wait = static_cast<Wait*>(data);
    wait->outcome = LibnotifyNotifier::Outcome::Clicked;
    g_main_loop_quit(wait->loop);
}

void OnClosed(NotifyNotification*, gpointer data) {
    auto* wait = static_cast<Wait*>(data);
    g_main_loop_quit(wait->loop);
}

// Only the three signs markup gives a meaning to; apostrophes and quotes stay as they are,
// since some servers show their entities literally.
std::string EscapeMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

gboolean OnTimeout(gpointer data) {
    auto* wait = static_cast<Wait*>(data);
    wait->outcome = LibnotifyNotifier::Outcome::Expired;
    g_main_loop_quit(wait->loop);
    return G_SOURCE_REMOVE;
}

}  // namespace

bool LibnotifyNotifier::Available() {
    static const bool available = [] {
        if (!notify_is_initted() && !notify_init("Sudoku")) {
            Log::Warning("No desktop notifications: libnotify could not start");
            return false;
        }
        char* name = nullptr;
        char* vendor = nullptr;
        char* version = nullptr;
        char* protocolVersion = nullptr;
        if (!notify_get_server_info(&name, &vendor, &version, &protocolVersion)) {
            Log::Warning("No desktop notifications: no notification server on the session bus");
            return false;
        }
        Log::Debug(std::string("Notification server: ") + (name != nullptr ? name : "?") + " " +
                   (version != nullptr ? version : ""));
        g_free(name);
        g_free(vendor);
        g_free(version);
        g_free(protocolVersion);
        return true;
    }();
    return available;
}

LibnotifyNotifier::Outcome LibnotifyNotifier::ShowAndWait(
    const Content& content, int waitSeconds, const std::function<void(std::uint32_t)>& shown) {
    if (!Available()) {
        return Outcome::Failed;
    }
    // A server that reads markup in bodies would take "&" or "<" in a text as broken markup.
    std::string body = content.body;
    GList* caps = notify_get_server_caps();
    for (GList* c = caps; c != nullptr; c = c->next) {
        if (g_strcmp0(static_cast<const char*>(c->data), "body-markup") == 0) {
            body = EscapeMarkup(body);
        }
    }
    g_list_free_full(caps, g_free);
    NotifyNotification* n = notify_notification_new(
        content.title.c_str(), body.c_str(), content.icon.empty() ? nullptr : content.icon.c_str());
    notify_notification_set_app_name(n, "Sudoku");
    notify_notification_set_urgency(n, static_cast<NotifyUrgency>(content.urgency));
    notify_notification_set_category(n, "reminder");
    notify_notification_set_hint(n, "desktop-entry", g_variant_new_string("org.tenthcell.Sudoku"));
    if (!content.image.empty()) {
        notify_notification_set_hint(n, "image-path", g_variant_new_string(content.image.c_str()));
    }
    Wait wait;
    wait.loop = g_main_loop_new(nullptr, FALSE);
    notify_notification_add_action(n, "default", "Play", OnAction, &wait, nullptr);
    const gulong closed = g_signal_connect(n, "closed", G_CALLBACK(OnClosed), &wait);
    GError* error = nullptr;
    Outcome outcome = Outcome::Failed;
    if (!notify_notification_show(n, &error)) {
        Log::Error(std::string("The notification could not be shown: ") +
                   (error != nullptr ? error->message : "unknown error"));
        g_clear_error(&error);
    } else {
        gint serverId = 0;
        g_object_get(n, "id", &serverId, nullptr);
        if (shown) {
            shown(static_cast<std::uint32_t>(serverId));
        }
        const guint timer =
            g_timeout_add_seconds(static_cast<guint>(waitSeconds), OnTimeout, &wait);
        g_main_loop_run(wait.loop);
        if (wait.outcome != Outcome::Expired) {
            g_source_remove(timer);
        } else {
            notify_notification_close(n, nullptr);
        }
        outcome = wait.outcome;
    }
    g_signal_handler_disconnect(n, closed);
    notify_notification_clear_actions(n);
    g_object_unref(n);
    g_main_loop_unref(wait.loop);
    return outcome;
}

bool LibnotifyNotifier::Close(std::uint32_t serverId) {
    if (serverId == 0 || !Available()) {
        return false;
    }
    auto* n = static_cast<NotifyNotification*>(
        g_object_new(NOTIFY_TYPE_NOTIFICATION, "id", static_cast<gint>(serverId), nullptr));
    GError* error = nullptr;
    const bool closed = notify_notification_close(n, &error);
    if (!closed) {
        Log::Warning(std::string("A shown notification could not be closed: ") +
                     (error != nullptr ? error->message : "unknown error"));
        g_clear_error(&error);
    }
    g_object_unref(n);
    return closed;
}

}  // namespace frontend
