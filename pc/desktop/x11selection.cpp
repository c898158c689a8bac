#include "x11selection.h"

#include <QDeadlineTimer>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

struct Freed
{
    void operator()(void *pointer) const { std::free(pointer); }
};
template <typename T> using Reply = std::unique_ptr<T, Freed>;

struct Disconnect
{
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The next event that matches, or null once the deadline has passed or the connection broke.
template <typename Matches>
Reply<xcb_generic_event_t> nextEvent(xcb_connection_t *connection, const QDeadlineTimer &deadline,
                                     Matches matches)
{
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            Reply<xcb_generic_event_t> owned(event);
            if (matches(owned.get()))
                return owned;
        }
        if (xcb_connection_has_error(connection))
            return nullptr;
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return nullptr;
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&socket, 1, int(left));
    }
}

class Reader
{
public:
    Reader(xcb_connection_t *connection, xcb_window_t window, const QDeadlineTimer &deadline,
           int maxBytes)
        : connection(connection), window(window), deadline(deadline), maxBytes(maxBytes)
    {
        property = atom(connection, "LUMORA_SELECTION");
        incremental = atom(connection, "INCR");
    }

    // The selection converted to target; false when the owner refused the target or did not
    // answer (then silent).
    bool convert(xcb_atom_t selection, xcb_atom_t target, QByteArray &bytes, bool &silent)
    {
        xcb_convert_selection(connection, window, selection, target, property, XCB_CURRENT_TIME);
        xcb_flush(connection);
        const Reply<xcb_generic_event_t> event =
            nextEvent(connection, deadline, [this](xcb_generic_event_t *e) {
                return (e->response_type & 0x7f) == XCB_SELECTION_NOTIFY &&
                       reinterpret_cast<xcb_selection_notify_event_t *>(e)->requestor == window;
            });
        if (!event) {
            silent = true;
            return false;
        }
        if (reinterpret_cast<xcb_selection_notify_event_t *>(event.get())->property ==
            XCB_ATOM_NONE)
            return false;
        xcb_atom_t type = XCB_ATOM_NONE;
        if (!take(bytes, type))
            return false;
        if (type != incremental)
            return true;
        // A large selection comes in parts: each new value of the property is the next one,
        // an empty one ends it. Taking the property asks for the next part.
        bytes.clear();
        for (;;) {
            const Reply<xcb_generic_event_t> part =
                nextEvent(connection, deadline, [this](xcb_generic_event_t *e) {
                    const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(e);
                    return (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                           notify->window == window && notify->atom == property &&
                           notify->state == XCB_PROPERTY_NEW_VALUE;
                });
            if (!part) {
                // What came is kept: the beginning is what a look-up wants.
                silent = bytes.isEmpty();
                return !bytes.isEmpty();
            }
            QByteArray chunk;
            if (!take(chunk, type))
                return !bytes.isEmpty();
            if (chunk.isEmpty() || bytes.size() + chunk.size() >= maxBytes) {
                bytes += chunk.left(maxBytes - bytes.size());
                return true;
            }
            bytes += chunk;
        }
    }

private:
    // Reads and deletes the property.
    bool take(QByteArray &bytes, xcb_atom_t &type)
    {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                             uint32_t(maxBytes / 4 + 1)),
            nullptr));
        if (!reply)
            return false;
        type = reply->type;
        const int length = qMin(xcb_get_property_value_length(reply.get()), maxBytes);
        bytes = QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())), length);
        return true;
    }

    xcb_connection_t *connection;
    xcb_window_t window;
    QDeadlineTimer deadline;
    int maxBytes;
    xcb_atom_t property = XCB_ATOM_NONE;
    xcb_atom_t incremental = XCB_ATOM_NONE;
};

} // namespace

X11SelectionText readX11Selection(const QByteArray &display, X11Selection which, int timeoutMs,
                                  int maxBytes)
{
    X11SelectionText result;
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber));
    if (xcb_connection_has_error(connection.get())) {
        result.reached = false;
        return result;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t *screen = screens.data;
    const xcb_atom_t selection = which == X11Selection::Primary
                                     ? xcb_atom_t(XCB_ATOM_PRIMARY)
                                     : atom(connection.get(), "CLIPBOARD");
    const Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection.get(), xcb_get_selection_owner(connection.get(), selection), nullptr));
    if (!screen || !owner || owner->owner == XCB_NONE)
        return result;

    // An unmapped window of our own receives the answer in one of its properties.
    const xcb_window_t window = xcb_generate_id(connection.get());
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection.get(), XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    Reader reader(connection.get(), window, QDeadlineTimer(timeoutMs), maxBytes);
    QByteArray bytes;
    if (reader.convert(selection, atom(connection.get(), "UTF8_STRING"), bytes,
                       result.ownerSilent)) {
        result.text = QString::fromUtf8(bytes);
    } else if (!result.ownerSilent &&
               reader.convert(selection, XCB_ATOM_STRING, bytes, result.ownerSilent)) {
        result.text = QString::fromLatin1(bytes);
    }
    xcb_destroy_window(connection.get(), window);
    xcb_flush(connection.get());
    return result;
}
