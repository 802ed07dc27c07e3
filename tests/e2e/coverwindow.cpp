// A window of another application, maximized over the screen: the window the user works in while
// Glosk lies behind it. It runs until it is ended.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("example.glosk.TestCover"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Cover"));
    window.showMaximized();
    return application.exec();
}
