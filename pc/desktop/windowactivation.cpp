#include "windowactivation.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

xcb_window_t rootOf(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Startup notification messages travel in pieces of 20 bytes to the root window, the first
// of type _NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO, the text ending with a 0.
void sendStartupMessage(xcb_connection_t *connection, xcb_window_t source,
                        const QByteArray &message)
{
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    const QByteArray text = message + '\0';
    for (qsizetype offset = 0; offset < text.size(); offset += 20) {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = source;
        event.type = offset == 0 ? begin : more;
        std::memcpy(event.data.data8, text.constData() + offset,
                    size_t(qMin<qsizetype>(20, text.size() - offset)));
        xcb_send_event(connection, 0, rootOf(connection), XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
    }
}

bool windowManagerRuns(xcb_connection_t *connection)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, rootOf(connection),
                         atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    const bool runs = reply && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return runs;
}

// What launchers expect of a program that gets a startup id for a window already shown: name
// it on the window, ask for the focus with the time of the user's action that the id carries
// (the window manager, or without one the X server, refuses a request older than the user's
// last focus change), and tell the launcher that the start is over. False when the id has no
// time, so that the caller asks the usual way.
bool activateWithStartupId(QWindow *window, const QByteArray &startupId)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_STARTUP_ID"),
                        atom(connection, "UTF8_STRING"), 8, uint32_t(startupId.size()),
                        startupId.constData());
    QByteArray quoted = startupId;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    sendStartupMessage(connection, id, "remove: ID=\"" + quoted + '"');

    static const QRegularExpression timePart(QStringLiteral("_TIME(\\d+)$"));
    const QRegularExpressionMatch match = timePart.match(QString::fromLatin1(startupId));
    bool ok = false;
    const uint32_t time = match.hasMatch() ? match.captured(1).toUInt(&ok) : 0;
    if (ok && time != 0) {
        if (windowManagerRuns(connection)) {
            xcb_client_message_event_t event = {};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = id;
            event.type = atom(connection, "_NET_ACTIVE_WINDOW");
            event.data.data32[0] = 1; // from an application: the focus rules apply
            event.data.data32[1] = time;
            xcb_send_event(connection, 0, rootOf(connection),
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char *>(&event));
        } else {
            xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, time);
        }
    }
    xcb_flush(connection);
    return ok && time != 0;
}

} // namespace

void raiseWindow(QWindow *window, const QByteArray &token)
{
    if (!window)
        return;
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->raise();
    if (!token.isEmpty()) {
        if (QGuiApplication::platformName() == QLatin1String("xcb") &&
            activateWithStartupId(window, token))
            return;
        // Qt's Wayland plug-in hands this token with its next activation request.
        if (QGuiApplication::platformName() == QLatin1String("wayland"))
            qputenv("XDG_ACTIVATION_TOKEN", token);
    }
    // Qt asks with the time of the last input this program saw: a window manager that guards
    // the focus, or the X server, leaves the focus where the user put it since.
    window->requestActivate();
}
