/*
 * Gives the form tests a data file, a main window that reads it and a watch that answers message
 * boxes. The file's path and the window's reader both start from the test executable's path, so a
 * test that writes the file before it shows the window has its own rows read. Failures in setting
 * up end the whole run through qFatal.
 */
#include "fixtures.h"

#include "core/reading/datafilelookup.h"
#include "core/reading/listloading.h"
#include "forms/main.h"
#include "forms/program.h"
#include "hangguard.h"
#include "widgets/acronymfinder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalSpy>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

QString testDataFilePath()
{
    return dataFilePath(QCoreApplication::applicationFilePath());
}

void writeTestDataFile(const QByteArray &bytes)
{
    // A folder may stand at the path, and opening it for writing would fail.
    removeTestDataFile();
    QFile file(testDataFilePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    // Bytes still buffered would be written on closing and renew the modification time set next.
    file.flush();
    file.setFileTime(QDateTime(QDate(2000, 3, 14), QTime(12, 0)),
                     QFileDevice::FileModificationTime);
}

void removeTestDataFile()
{
    const QString path = testDataFilePath();
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

bool holdToFileModes()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the call spreads the capabilities over two sets of 32 bits, so it needs two
    // elements. CAP_DAC_READ_SEARCH, number 2, is bit 2 of the first.
    __user_cap_data_struct capabilities[2]{};
    if (syscall(SYS_capget, &header, capabilities) != 0)
        return false;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        capabilities[capability / 32].effective &= ~(1u << (capability % 32));
    return syscall(SYS_capset, &header, capabilities) == 0;
}

// The loading goes with the window.
std::unique_ptr<TFormMain> makeFormMain()
{
    auto *loading = new ListLoading(dataFileReader(QCoreApplication::applicationFilePath()));
    auto form = std::make_unique<TFormMain>(*loading);
    // This has to wait until the form exists, and the form's constructor needs the loading first.
    loading->setParent(form.get());
    return form;
}

void showAndWaitForDataFile(TFormMain &form)
{
    QSignalSpy read(form.findChild<AcronymFinder *>(), &AcronymFinder::rowsIn);
    form.show();
    if (!read.wait(HangGuardMilliseconds))
        qFatal("the main window did not read its data file");
}

std::unique_ptr<TFormMain> createFormMain()
{
    auto form = makeFormMain();
    showAndWaitForDataFile(*form);
    return form;
}

// The box runs an event loop of its own while it shows: the timer looks for it there.
ErrorBoxWatch::ErrorBoxWatch()
{
    connect(&m_look, &QTimer::timeout, this, &ErrorBoxWatch::closeTheBoxShown);
    m_look.start(10);
}

void ErrorBoxWatch::closeTheBoxShown()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(window);
        // A box already closed may still be among the top-level widgets; passing over it keeps it
        // from being noted twice.
        if (!box || !box->isVisible())
            continue;
        shown.append({box->windowTitle(), box->text()});
        box->button(QMessageBox::Ok)->click();
    }
}
