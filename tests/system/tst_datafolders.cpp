/*
 * Checks how the data folders and the settings folder follow from their configured values. Those
 * values and the home folder "/home/u" are passed as arguments, so the expected paths don't depend
 * on the environment the test runs in. Each test runs once per row of its _data function.
 */
#include "system/datafolders.h"

#include <QTest>

class DataFoldersTest : public QObject
{
    Q_OBJECT

private slots:
    void ordersTheGenericDataFolders_data();
    void ordersTheGenericDataFolders();
    void findsTheUsersSettingsFolder_data();
    void findsTheUsersSettingsFolder();
};

void DataFoldersTest::ordersTheGenericDataFolders_data()
{
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("dataDirs");
    QTest::addColumn<QStringList>("folders");

    const QStringList defaults{"/home/u/.local/share", "/usr/local/share", "/usr/share"};
    QTest::newRow("unset") << QString() << QString() << defaults;
    QTest::newRow("empty") << ""
                           << "" << defaults;
    QTest::newRow("set") << "/d/home"
                         << "/d/a:/d/b" << QStringList{"/d/home", "/d/a", "/d/b"};
    // The default under the home folder takes the place of a relative one, so the list still
    // starts with the user's folder.
    QTest::newRow("relative home ignored") << "share"
                                           << "/d/a" << QStringList{"/home/u/.local/share", "/d/a"};
    // Of the four entries only "/d/a/" is absolute; it is kept, without its closing slash.
    QTest::newRow("relative and empty entries ignored")
            << "/d/home"
            << "rel::/d/a/:./b" << QStringList{"/d/home", "/d/a"};
    // Unlike an empty value, one whose entries are all ignored doesn't bring back the defaults.
    QTest::newRow("only relative entries") << "/d/home"
                                           << "a:b" << QStringList{"/d/home"};
    // "/d/b/" equals "/d/b" once its slash is gone; a repeated folder keeps its first place.
    QTest::newRow("a folder once") << "/d/a"
                                   << "/d/a:/d/b:/d/b/" << QStringList{"/d/a", "/d/b"};
}

void DataFoldersTest::ordersTheGenericDataFolders()
{
    QFETCH(QString, dataHome);
    QFETCH(QString, dataDirs);
    QFETCH(QStringList, folders);
    QCOMPARE(genericDataFolders(dataHome, dataDirs, "/home/u"), folders);
}

void DataFoldersTest::findsTheUsersSettingsFolder_data()
{
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("folder");

    QTest::newRow("unset") << QString() << "/home/u/.config";
    QTest::newRow("set") << "/d/config/"
                         << "/d/config";
    QTest::newRow("relative ignored") << "config"
                                      << "/home/u/.config";
}

void DataFoldersTest::findsTheUsersSettingsFolder()
{
    QFETCH(QString, configHome);
    QFETCH(QString, folder);
    QCOMPARE(userSettingsFolder(configHome, "/home/u"), folder);
}

QTEST_GUILESS_MAIN(DataFoldersTest)
#include "tst_datafolders.moc"
