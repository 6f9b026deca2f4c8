/*
 * Shows desktop notifications through libnotify, which is started by the first Show that finds a
 * session bus, not by the constructor. A failed start is tried again on the next Show, while a
 * successful one is remembered together with the server's markup support. The destructor shuts
 * libnotify down only if it was started.
 */
#include "engine/services/INotifier.h"

#include <cstdlib>
#include <libnotify/notify.h>
#include <sys/stat.h>

namespace engine::services
{
namespace
{
// GLib would start a bus of its own (through X11) when none is set; a game must not.
bool HasSessionBus()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st;
    // With no address set, a socket named "bus" in the runtime directory counts as a session bus;
    // a plain file of that name does not.
    return runtime && *runtime && ::stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

bool ServerTakesMarkup()
{
    GList* caps = notify_get_server_caps();
    bool markup = false;
    for (GList* it = caps; it; it = it->next)
        markup = markup || g_strcmp0(static_cast<const char*>(it->data), "body-markup") == 0;
    // The caller owns both the list and its strings, so both are freed.
    g_list_free_full(caps, g_free);
    return markup;
}

class LibnotifyNotifier : public INotifier
{
public:
    explicit LibnotifyNotifier(std::string appName)
        : m_appName(std::move(appName))
    {
    }
    ~LibnotifyNotifier() override
    {
        if (m_started)
            notify_uninit();
    }
    // A copy would call notify_uninit a second time for one notify_init.
    LibnotifyNotifier(const LibnotifyNotifier&) = delete;
    LibnotifyNotifier& operator=(const LibnotifyNotifier&) = delete;

    ServiceResult Show(const std::string& title, const std::string& body) override
    {
        if (!HasSessionBus())
            return Failure("no D-Bus session bus");
        if (!m_started)
        {
            if (!notify_init(m_appName.c_str()))
                return Failure("libnotify cannot start");
            m_started = true;
            // Asked only after notify_init has succeeded, as libnotify must be initialised before
            // it is queried.
            m_markup = ServerTakesMarkup();
        }
        // A server that reads markup in the body must see our text as plain text.
        gchar* text = m_markup ? g_markup_escape_text(body.c_str(), -1) : g_strdup(body.c_str());
        NotifyNotification* notification = notify_notification_new(title.c_str(), text, nullptr);
        // Both branches above allocate with GLib, so one g_free fits either.
        g_free(text);
        GError* error = nullptr;
        const bool shown = notify_notification_show(notification, &error);
        // Copied into a std::string because g_clear_error frees the message; the fallback text
        // covers a refusal without an error.
        std::string description = error && error->message ? error->message : "the notification service refused";
        g_clear_error(&error);
        g_object_unref(notification);
        if (!shown)
            return Failure(description);
        return std::nullopt;
    }

private:
    std::string m_appName;
    bool m_started = false;
    bool m_markup = false;
};
} // namespace

std::unique_ptr<INotifier> CreateLibnotifyNotifier(const std::string& appName)
{
    return std::make_unique<LibnotifyNotifier>(appName);
}

} // namespace engine::services
