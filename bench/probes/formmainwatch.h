#pragma once

#include <QObject>

#include <functional>

class TFormMain;

// Hands the program's main window to `attach` as the window first shows, before its list is
// read, and then watches no more: a benchmark's probe in the program as it runs for users. Made
// when the application object is (Q_COREAPP_STARTUP_FUNCTION), it watches all of its events.
class FormMainWatch : public QObject
{
public:
    explicit FormMainWatch(std::function<void(TFormMain &)> attach);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(TFormMain &)> m_attach;
};
