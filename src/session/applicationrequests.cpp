/*
 * Builds the D-Bus messages that ask the running Glosk for something, and reads their contents
 * back on the receiving side. Writers and readers come in pairs, such as showRow() with
 * chosenRowOf() and platformData() with userActionOf(), so a change to one needs the same change
 * in the other. Sending is left to the caller.
 */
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
    // The interface takes the parameter as a list of variants: one element here, an empty list for
    // an action without a parameter, as in lookUpSelection().
    message << action << QVariantList{parameter} << platformData(userTime);
    return message;
}

QDBusMessage showRow(const ChosenRow &row, quint32 userTime)
{
    QDBusArgument cells;
    cells.beginStructure();
    // The cast fixes the number as a 64-bit "x" whatever the width of qsizetype; chosenRowOf()
    // accepts no signature but "(xss)".
    cells << qint64(row.row) << row.acronym << row.meaning;
    cells.endStructure();
    return activateAction(QLatin1String(ShowRow), QVariant::fromValue(cells), userTime);
}

QDBusMessage search(const QString &text, quint32 userTime)
{
    return activateAction(QLatin1String(Search), text, userTime);
}

QDBusMessage lookUpSelection(const QVariantMap &platformData)
{
    QDBusMessage message = call(QStringLiteral("ActivateAction"));
    message << QString::fromLatin1(LookUpSelection) << QVariantList{} << platformData;
    return message;
}

QVariantMap platformData(quint32 userTime)
{
    if (userTime == 0)
        return {};
    return {{StartupIdKey, QStringLiteral("_TIME%1").arg(userTime)}};
}

// A text of the platform data; empty for a value of another type.
static QString textOf(const QVariantMap &platformData, const QString &key)
{
    const QVariant value = platformData.value(key);
    return value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString();
}

UserAction userActionOf(const QVariantMap &platformData)
{
    // Only a time at the very end counts. Ten digits are enough for the largest quint32,
    // 4294967295; a larger number such as 9999999999 matches but fails in toUInt(), and the time
    // becomes 0, as it does without a match.
    static const QRegularExpression time(QStringLiteral("_TIME([0-9]{1,10})$"));
    const QString startupId = textOf(platformData, StartupIdKey);
    bool isTime = false;
    UserAction action;
    action.time = time.match(startupId).captured(1).toUInt(&isTime);
    if (!isTime)
        action.time = 0;
    action.activationToken = textOf(platformData, QStringLiteral("activation-token"));
    // With no token given, "shell_TIME1234" yields the time 1234 and serves whole as the token,
    // while "_TIME1234" yields the time alone.
    if (action.activationToken.isEmpty() && !startupId.startsWith(QLatin1String("_TIME")))
        action.activationToken = startupId;
    return action;
}

// The one value of an action's parameter, a variant of the signature given.
static std::optional<QDBusArgument> valueOf(const QVariantList &parameter, const char *signature)
{
    // Qt D-Bus delivers a structure as a QDBusArgument still to be read, but a plain string as a
    // QString, so searchTextOf() checks its parameter without this function.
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
    // The fields are read in the order showRow() writes them; the signature has been checked by
    // now, so each has the type expected.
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
