#include "fake_notification_server.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

const char kInterface[] = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  </interface>
</node>)";

}  // namespace

struct FakeNotificationServer::Impl {
    GMainContext* context = nullptr;
    GMainLoop* loop = nullptr;
    GDBusConnection* connection = nullptr;
    std::uint32_t nextId = 1;
};

FakeNotificationServer::FakeNotificationServer() {
    int out[2];
    if (pipe(out) != 0) {
        error_ = "no pipe";
        return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        // It complains about file limits it may not raise; the tests do not need them.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 2);
        close(out[0]);
        close(out[1]);
        execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile",
               "--print-address=1", nullptr);
        _exit(127);
    }
    close(out[1]);
    daemonPid_ = pid;
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') {
        line += c;
    }
    close(out[0]);
    if (line.empty()) {
        error_ = "dbus-daemon did not start (install the Debian package dbus-daemon)";
        return;
    }
    address_ = line;
    impl_ = new Impl;
    thread_ = std::thread([this] { Run(); });
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(10), [this] { return ready_; });
    ok_ = ready_ && error_.empty();
}

FakeNotificationServer::~FakeNotificationServer() {
    if (impl_ != nullptr && impl_->loop != nullptr) {
        g_main_loop_quit(impl_->loop);
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    delete impl_;
    if (daemonPid_ > 0) {
        kill(daemonPid_, SIGTERM);
        waitpid(daemonPid_, nullptr, 0);
    }
}

void FakeNotificationServer::Run() {
    impl_->context = g_main_context_new();
    g_main_context_push_thread_default(impl_->context);
    impl_->loop = g_main_loop_new(impl_->context, FALSE);
    GError* error = nullptr;
    impl_->connection = g_dbus_connection_new_for_address_sync(
        address_.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    guint registration = 0;
    if (impl_->connection != nullptr) {
        static const GDBusInterfaceVTable vtable = {
            [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
               GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
                auto* self = static_cast<FakeNotificationServer*>(data);
                const std::string name = method;
                if (name == "GetCapabilities") {
                    const gchar* caps[] = {"actions", "body", "body-markup", "icon-static",
                                           nullptr};
                    g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
                } else if (name == "GetServerInformation") {
                    g_dbus_method_invocation_return_value(
                        invocation,
                        g_variant_new("(ssss)", "sudoku-test-server", "tests", "1.0", "1.2"));
                } else if (name == "Notify") {
                    const gchar *app = nullptr, *icon = nullptr, *summary = nullptr,
                                *body = nullptr;
                    guint32 replaces = 0;
                    GVariantIter* actions = nullptr;
                    GVariantIter* hints = nullptr;
                    gint32 timeout = 0;
                    g_variant_get(parameters, "(&su&s&s&sasa{sv}i)", &app, &replaces, &icon,
                                  &summary, &body, &actions, &hints, &timeout);
                    Shown s;
                    s.appName = app;
                    s.appIcon = icon;
                    s.summary = summary;
                    s.body = body;
                    s.expireTimeout = timeout;
                    const gchar* action = nullptr;
                    while (g_variant_iter_next(actions, "&s", &action)) {
                        s.actions.push_back(action);
                    }
                    const gchar* key = nullptr;
                    GVariant* value = nullptr;
                    while (g_variant_iter_next(hints, "{&sv}", &key, &value)) {
                        if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING)) {
                            if (std::string(key) == "image-path") {
                                s.imagePath = g_variant_get_string(value, nullptr);
                            } else if (std::string(key) == "category") {
                                s.category = g_variant_get_string(value, nullptr);
                            }
                        }
                        g_variant_unref(value);
                    }
                    g_variant_iter_free(actions);
                    g_variant_iter_free(hints);
                    s.id = replaces != 0 ? replaces : self->impl_->nextId++;
                    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", s.id));
                    std::lock_guard lock(self->mutex_);
                    self->shown_.push_back(s);
                    self->changed_.notify_all();
                } else if (name == "CloseNotification") {
                    guint32 id = 0;
                    g_variant_get(parameters, "(u)", &id);
                    g_dbus_method_invocation_return_value(invocation, nullptr);
                    g_dbus_connection_emit_signal(
                        self->impl_->connection, nullptr, "/org/freedesktop/Notifications",
                        "org.freedesktop.Notifications", "NotificationClosed",
                        g_variant_new("(uu)", id, 3u), nullptr);
                    std::lock_guard lock(self->mutex_);
                    self->closed_.push_back(id);
                    self->changed_.notify_all();
                }
            },
            nullptr,
            nullptr,
            {}};
        registration =
            g_dbus_connection_register_object(impl_->connection, "/org/freedesktop/Notifications",
                                              info->interfaces[0], &vtable, this, nullptr, &error);
        GVariant* reply = g_dbus_connection_call_sync(
            impl_->connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus", "RequestName",
            g_variant_new("(su)", "org.freedesktop.Notifications", 4u), nullptr,
            G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
        if (reply != nullptr) {
            g_variant_unref(reply);
        }
    }
    {
        std::lock_guard lock(mutex_);
        if (error != nullptr) {
            error_ = error->message;
            g_clear_error(&error);
        }
        ready_ = true;
        changed_.notify_all();
    }
    if (error_.empty()) {
        g_main_loop_run(impl_->loop);
    }
    if (registration != 0) {
        g_dbus_connection_unregister_object(impl_->connection, registration);
    }
    g_dbus_node_info_unref(info);
    if (impl_->connection != nullptr) {
        g_dbus_connection_close_sync(impl_->connection, nullptr, nullptr);
        g_object_unref(impl_->connection);
    }
    g_main_loop_unref(impl_->loop);
    impl_->loop = nullptr;
    g_main_context_pop_thread_default(impl_->context);
    g_main_context_unref(impl_->context);
}

bool FakeNotificationServer::WaitForShown(std::size_t count, double seconds) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                             [&] { return shown_.size() >= count; });
}

bool FakeNotificationServer::WaitForClosed(std::size_t count, double seconds) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                             [&] { return closed_.size() >= count; });
}

std::vector<FakeNotificationServer::Shown> FakeNotificationServer::shown() {
    std::lock_guard lock(mutex_);
    return shown_;
}

std::vector<std::uint32_t> FakeNotificationServer::closed() {
    std::lock_guard lock(mutex_);
    return closed_;
}

void FakeNotificationServer::Click(std::uint32_t id) {
    g_dbus_connection_emit_signal(impl_->connection, nullptr, "/org/freedesktop/Notifications",
                                  "org.freedesktop.Notifications", "ActionInvoked",
                                  g_variant_new("(us)", id, "default"), nullptr);
    g_dbus_connection_flush_sync(impl_->connection, nullptr, nullptr);
}
