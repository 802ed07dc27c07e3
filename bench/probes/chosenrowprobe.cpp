// The program as it runs for users, noting each row its grid selects once the grid has been
// painted with it: a line "<row> <microseconds since the epoch>" appended to the file
// "selections" beside the executable (the session bus starts it with no output of its own).
// bench/chosenrow runs it as the installed Glosk, to time a row chosen in the desktop's search.

#include "formmainwatch.h"
#include "forms/main.h"
#include "forms/program.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QItemSelectionModel>

namespace {

class SelectionProbe : public QObject
{
public:
    explicit SelectionProbe(QAbstractItemView *grid) : QObject(grid)
    {
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &current) { m_shownRow = current.row(); });
        grid->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_shownRow >= 0)
            QMetaObject::invokeMethod(this, &SelectionProbe::note, Qt::QueuedConnection);
        return false;
    }

private:
    void note()
    {
        if (m_shownRow < 0)
            return;
        QFile log(QDir(QCoreApplication::applicationDirPath()).filePath("selections"));
        if (log.open(QIODevice::Append))
            log.write(QByteArray::number(m_shownRow) + ' '
                      + QByteArray::number(QDateTime::currentMSecsSinceEpoch() * 1000) + '\n');
        m_shownRow = -1;
    }

    int m_shownRow = -1;
};

} // namespace

static void watchFormMain()
{
    new FormMainWatch([](TFormMain &form) {
        new SelectionProbe(form.findChild<QAbstractItemView *>(QStringLiteral("SG")));
    });
}
Q_COREAPP_STARTUP_FUNCTION(watchFormMain)

int main(int argc, char *argv[])
{
    return runGlosk(argc, argv);
}
