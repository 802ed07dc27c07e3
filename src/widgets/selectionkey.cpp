#include "widgets/selectionkey.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

static constexpr uint16_t KeyModifiers = XCB_MOD_MASK_4 | XCB_MOD_MASK_1; // Super and Alt
static constexpr xcb_keysym_t KeyG = 0x0067;
// The lock keys that may be on as the key is pressed: Caps Lock and Num Lock (Mod2).
static constexpr uint16_t LockModifiers[]{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                          XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

static xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

static xcb_window_t rootWindow(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The first key code whose keys give the symbol, as the server maps the keyboard now; 0 for none.
static xcb_keycode_t keycodeOf(xcb_connection_t *connection, xcb_keysym_t symbol)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
            xcb_get_keyboard_mapping_reply(
                    connection,
                    xcb_get_keyboard_mapping(connection, xcb_keycode_t(first), uint8_t(count)),
                    nullptr),
            &std::free);
    if (!mapping)
        return 0;
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKey = mapping->keysyms_per_keycode;
    for (int key = 0; key < count; ++key) {
        for (int level = 0; level < perKey; ++level) {
            if (symbols[key * perKey + level] == symbol)
                return xcb_keycode_t(first + key);
        }
    }
    return 0;
}

// Grabs the key with each of the lock modifiers; none when another client holds any of them.
static bool grabKey(xcb_connection_t *connection, xcb_keycode_t keycode)
{
    bool grabbed = true;
    for (const uint16_t locks : LockModifiers) {
        const xcb_void_cookie_t cookie
                = xcb_grab_key_checked(connection, 1, rootWindow(connection), KeyModifiers | locks,
                                       keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
            std::free(error);
            grabbed = false;
        }
    }
    return grabbed;
}

static void ungrabKey(xcb_connection_t *connection, xcb_keycode_t keycode)
{
    for (const uint16_t locks : LockModifiers)
        xcb_ungrab_key(connection, keycode, rootWindow(connection), KeyModifiers | locks);
    xcb_flush(connection);
}

SelectionKey::SelectionKey(QObject *parent) : QObject(parent)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const xcb_keycode_t keycode = keycodeOf(connection, KeyG);
    if (keycode == 0)
        return;
    if (!grabKey(connection, keycode)) {
        ungrabKey(connection, keycode);
        return;
    }
    m_keycode = keycode;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

SelectionKey::~SelectionKey()
{
    if (xcb_connection_t *connection = x11Connection(); connection && m_keycode != 0)
        ungrabKey(connection, m_keycode);
}

bool SelectionKey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    const auto *press = static_cast<const xcb_key_press_event_t *>(message);
    if (press->detail != m_keycode || (press->state & KeyModifiers) != KeyModifiers)
        return false;
    emit pressed({press->time, {}});
    return true;
}
#elif defined(Q_OS_WIN)
#include <windows.h>

// The same key as the setup gives the Start menu's shortcut (installer.nsi).
static constexpr UINT KeyModifiers = MOD_CONTROL | MOD_ALT | MOD_SHIFT;
static constexpr quint8 KeyG = 'G';
static constexpr int KeyId = 1;

// On the program's thread, as Windows holds a key for a thread or a window.
SelectionKey::SelectionKey(QObject *parent) : QObject(parent)
{
    if (!RegisterHotKey(nullptr, KeyId, KeyModifiers | MOD_NOREPEAT, KeyG))
        return;
    m_keycode = KeyG;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

SelectionKey::~SelectionKey()
{
    if (m_keycode != 0)
        UnregisterHotKey(nullptr, KeyId);
}

bool SelectionKey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const auto *held = static_cast<const MSG *>(message);
    if (held->message != WM_HOTKEY || held->hwnd != nullptr || held->wParam != KeyId)
        return false;
    emit pressed({});
    return true;
}
#else
SelectionKey::SelectionKey(QObject *parent) : QObject(parent) { }

SelectionKey::~SelectionKey() = default;

bool SelectionKey::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}
#endif
