// Asks the search service on the session bus as GNOME Shell does, and tells how long it took to
// answer: the first search (a cold service, started by the bus, reads its list), then each of the
// searches given, many times over, from the warm service:
// Last, the metas of 100,000 rows that no search gave, as a client may ask for ids it kept, and how
// long a search sent just after that waited for its answer; then the metas of 100,000 ids beyond
// the list's rows:
//   searchprobe ROUNDS QUERY...
//   first <ms>
//   warm <median ms> <99th percentile ms> <most ms>
//   text <median ms> <most ms> <query>       (for each query)
//   many-ids <ms> <ms the search sent meanwhile waited>
//   no-rows <ms>

#include <QCoreApplication>
#include <QDBusInterface>
#include <QDBusPendingCall>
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

static constexpr int ManyIds = 100'000;

static QStringList manyIds(int firstRow)
{
    QStringList ids;
    for (int row = firstRow; row < firstRow + ManyIds; ++row)
        ids.append(QString::number(row));
    return ids;
}

static void askForManyIds(QDBusInterface &provider, const QString &query)
{
    const QStringList ids = manyIds(500'000);
    QElapsedTimer clock;
    clock.start();
    QDBusPendingCall metas = provider.asyncCall(QStringLiteral("GetResultMetas"), ids);
    QElapsedTimer meanwhile;
    meanwhile.start();
    search(provider, query);
    const double searchWaited = double(meanwhile.nsecsElapsed()) / 1e6;
    metas.waitForFinished();
    std::printf("many-ids %.1f %.1f\n", double(clock.nsecsElapsed()) / 1e6, searchWaited);
    clock.start();
    provider.call(QStringLiteral("GetResultMetas"), manyIds(1'000'000'000));
    std::printf("no-rows %.1f\n", double(clock.nsecsElapsed()) / 1e6);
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
    const QStringList queries = arguments.mid(2);
    QList<QList<double>> timesOfQuery(queries.size());
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype query = 0; query < queries.size(); ++query)
            timesOfQuery[query].append(search(provider, queries[query]));
    }
    QList<double> times;
    for (QList<double> &queryTimes : timesOfQuery) {
        times += queryTimes;
        std::sort(queryTimes.begin(), queryTimes.end());
    }
    std::sort(times.begin(), times.end());
    std::printf("warm %.2f %.2f %.2f\n", times[times.size() / 2],
                times[qsizetype(double(times.size()) * 0.99)], times.last());
    for (qsizetype query = 0; query < queries.size(); ++query) {
        const QList<double> &queryTimes = timesOfQuery[query];
        std::printf("text %.2f %.2f %s\n", queryTimes[queryTimes.size() / 2], queryTimes.last(),
                    qPrintable(queries[query]));
    }
    askForManyIds(provider, arguments[2]);
    return 0;
}
