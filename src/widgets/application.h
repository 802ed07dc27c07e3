#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// The application object: an error that escapes an event handler ends that handler, shows in the
// error box, and the program runs on.
class Application : public QApplication
{
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows the application's error box for an error: a critical box with the application's name as
// its caption, the error's message and an OK button.
void showErrorBox(const std::exception &error);

// Shows the box's caption and text some other way (tests record them); an empty function
// restores the box.
using ErrorBoxPresenter = std::function<void(const QString &caption, const QString &text)>;
void setErrorBoxPresenter(ErrorBoxPresenter presenter);
