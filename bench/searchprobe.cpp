// Asks the search service on the session bus as GNOME Shell does, and tells how long it took to
// answer: the first search (a cold service, started by the bus, reads its list), then each of the
// searches given, many times over, from the warm service:
//   searchprobe ROUNDS QUERY...
//   first <ms>
//   warm <median ms> <99th percentile ms> <most ms>

#include <QCoreApplication>
#include <QDBusInterface>
#include <QDBusReply>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// The milliseconds a search and its results' metas took.
static double search(QDBusInterface &provider, const QString &query)
{
    QElapsedTimer clock;
    clock.start();
    const QDBusReply<QStringList> ids
            = provider.call(QStringLiteral("GetInitialResultSet"), QStringList{query});
    if (!ids.isValid()) {
        std::fprintf(stderr, "searchprobe: %s\n", qPrintable(ids.error().message()));
        std::exit(1);
    }
    provider.call(QStringLiteral("GetResultMetas"), ids.value());
    return double(clock.nsecsElapsed()) / 1e6;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: searchprobe ROUNDS QUERY...\n");
        return 2;
    }
    const int rounds = arguments[1].toInt();
    // Making the interface asks the bus for the service, which starts it.
    QElapsedTimer clock;
    clock.start();
    QDBusInterface provider(QStringLiteral(GLOSK_SEARCH_BUS_NAME),
                            QStringLiteral(GLOSK_SEARCH_OBJECT_PATH),
                            QStringLiteral("org.gnome.Shell.SearchProvider2"));
    search(provider, arguments[2]);
    std::printf("first %.1f\n", double(clock.nsecsElapsed()) / 1e6);
    QList<double> times;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &query : arguments.mid(2))
            times.append(search(provider, query));
    }
    std::sort(times.begin(), times.end());
    std::printf("warm %.2f %.2f %.2f\n", times[times.size() / 2],
                times[qsizetype(double(times.size()) * 0.99)], times.last());
    return 0;
}
