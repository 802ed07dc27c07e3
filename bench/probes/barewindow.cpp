// A bare Qt window of the parts Glosk's main window has: a line edit above a table view, and a
// status bar. bench/startup starts it beside Glosk as the baseline of a start; it tells when its
// table is first painted as the start-up probe does.

#include "paintprobe.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *parts = new QWidget;
    auto *layout = new QVBoxLayout(parts);
    layout->addWidget(new QLineEdit);
    auto *table = new QTableView;
    layout->addWidget(table);
    window.setCentralWidget(parts);
    window.statusBar()->showMessage(QStringLiteral("Datafile: 3/14/00"));
    window.setWindowTitle(QStringLiteral("Glosk"));
    window.resize(550, 372);
    auto *probe = new PaintProbe(&window);
    probe->ready();
    table->viewport()->installEventFilter(probe);
    window.show();
    return app.exec();
}
