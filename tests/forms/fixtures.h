#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class TFormMain;

// The data file the form under test reads: the test executable's own, beside it.
QString testDataFilePath();

// Writes the test's data file, last written on 14 March 2000.
void writeTestDataFile(const QByteArray &bytes);

void removeTestDataFile();

// Takes from this process the right to read any file whatever its modes, which a process run as
// root has; returns whether the process is now held to file modes.
bool holdToFileModes();

// Makes the main window, which reads the test's data file as the program reads its own.
std::unique_ptr<TFormMain> makeFormMain();

// Shows the main window and waits until it has read its data file to the end.
void showAndWaitForDataFile(TFormMain &form);

// Makes the main window, shows it and waits until it has read its data file.
std::unique_ptr<TFormMain> createFormMain();

// An error box the application showed: its caption and its text.
struct ErrorBoxRecord
{
    QString caption;
    QString text;
};

// While it lives, notes each error box the application shows and closes it with its OK button, as
// a user would.
class ErrorBoxWatch : public QObject
{
public:
    ErrorBoxWatch();

    QList<ErrorBoxRecord> shown;

private:
    void closeTheBoxShown();

    QTimer m_look;
};
