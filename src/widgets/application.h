#pragma once

#include <QApplication>

// The application object: an error that escapes an event handler ends that handler, shows in the
// error box, and the program runs on.
class Application : public QApplication
{
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows the application's error box for an error's message: a critical box with the application's
// name as its caption, the message as errorBoxText() gives it and an OK button.
void showErrorBox(const QString &message);
