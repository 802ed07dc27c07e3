#include "session/applicationrequests.h"

#include <QDBusArgument>
#include <QRegularExpression>

namespace ApplicationRequests {

static const QString StartupIdKey = QStringLiteral("desktop-startup-id");

QString busName()
{
    return QStringLiteral(GLOSK_APP_ID);
}

QString objectPath()
{
    return QStringLiteral(GLOSK_APP_OBJECT_PATH);
}

QDBusMessage call(const QString &method)
{
    return QDBusMessage::createMethodCall(busName(), objectPath(), QLatin1String(Interface),
                                          method);
}

QDBusMessage activate(const QVariantMap &platformData)
{
    QDBusMessage message = call(QStringLiteral("Activate"));
    message << platformData;
    return message;
}

static QDBusMessage activateAction(const QString &action, const QVariant &parameter,
                                   quint32 userTime)
{
    QDBusMessage message = call(QStringLiteral("ActivateAction"));
    message << action << QVariantList{parameter} << platformData(userTime);
    return message;
}

QDBusMessage showRow(const ChosenRow &row, quint32 userTime)
{
    QDBusArgument cells;
    cells.beginStructure();
    cells << qint64(row.row) << row.acronym << row.meaning;
    cells.endStructure();
    return activateAction(QLatin1String(ShowRow), QVariant::fromValue(cells), userTime);
}

QDBusMessage search(const QString &text, quint32 userTime)
{
    return activateAction(QLatin1String(Search), text, userTime);
}

QVariantMap platformData(quint32 userTime)
{
    if (userTime == 0)
        return {};
    return {{StartupIdKey, QStringLiteral("_TIME%1").arg(userTime)}};
}

quint32 userTimeOf(const QVariantMap &platformData)
{
    static const QRegularExpression time(QStringLiteral("_TIME([0-9]{1,10})$"));
    const QRegularExpressionMatch found = time.match(platformData.value(StartupIdKey).toString());
    bool isTime = false;
    const quint32 userTime = found.captured(1).toUInt(&isTime);
    return isTime ? userTime : 0;
}

// The one value of an action's parameter, a variant of the signature given.
static std::optional<QDBusArgument> valueOf(const QVariantList &parameter, const char *signature)
{
    if (parameter.size() != 1 || !parameter[0].canConvert<QDBusArgument>())
        return std::nullopt;
    QDBusArgument value = parameter[0].value<QDBusArgument>();
    if (value.currentSignature() != QLatin1String(signature))
        return std::nullopt;
    return value;
}

std::optional<ChosenRow> chosenRowOf(const QVariantList &parameter)
{
    const std::optional<QDBusArgument> value = valueOf(parameter, "(xss)");
    if (!value)
        return std::nullopt;
    qint64 row = -1;
    ChosenRow chosen;
    value->beginStructure();
    *value >> row >> chosen.acronym >> chosen.meaning;
    value->endStructure();
    chosen.row = qsizetype(row);
    return chosen;
}

std::optional<QString> searchTextOf(const QVariantList &parameter)
{
    if (parameter.size() != 1 || parameter[0].metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return parameter[0].toString();
}

} // namespace ApplicationRequests
