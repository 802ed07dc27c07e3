#include "widgets/selectedtext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

#if defined(Q_OS_WIN)
#include "widgets/copiedselection.h"
#endif

namespace {

QString selectedText()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection()) {
        const QString selected = clipboard->text(QClipboard::Selection);
        if (!selected.isEmpty())
            return selected;
    }
    return clipboard->text(QClipboard::Clipboard);
}

#if !defined(Q_OS_WIN)
// How long a window waits for the focus before it reads what it is offered without it: a
// compositor that refuses the focus says that the program is ready instead, which the user may
// answer with a click.
constexpr int FocusWaitMilliseconds = 30'000;

bool offeredOnlyWithTheFocus()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Reads the selection once the window has the keyboard focus, or once the wait is over; ends
// with the window, which takes nothing then.
class FocusWait : public QObject
{
public:
    FocusWait(QWidget *window, SelectionTaker take) : QObject(window), m_take(std::move(take))
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                [this, window](QWindow *focus) {
                    if (focus && focus == window->windowHandle())
                        read();
                });
        QTimer::singleShot(FocusWaitMilliseconds, this, &FocusWait::read);
    }

private:
    void read()
    {
        disconnect(qGuiApp, nullptr, this, nullptr);
        deleteLater();
        if (m_take)
            std::exchange(m_take, {})(selectedText());
    }

    SelectionTaker m_take;
};
#endif

} // namespace

void showWithTheSelection(QWidget *window, const std::function<void()> &show, SelectionTaker take)
{
#if defined(Q_OS_WIN)
    copySelection(window, [show, take = std::move(take)](const QString &copied) {
        show();
        take(copied.isEmpty() ? selectedText() : copied);
    });
#else
    show();
    if (offeredOnlyWithTheFocus() && !window->isActiveWindow())
        new FocusWait(window, std::move(take));
    else
        QTimer::singleShot(0, window, [take = std::move(take)] { take(selectedText()); });
#endif
}
