#pragma once

#include "hangguard.h"
#include "session/desktopapplication.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

// What a DesktopApplication tells it was asked, as its signals tell it: the signal's name and
// what it gives, the user's action last.
class DesktopAsks
{
public:
    struct Told
    {
        QString signal;
        QList<QVariant> arguments;

        UserAction action() const { return arguments.constLast().value<UserAction>(); }
    };

    explicit DesktopAsks(DesktopApplication *application)
        : m_activated(application, &DesktopApplication::activated),
          m_rowChosen(application, &DesktopApplication::rowChosen),
          m_searchAsked(application, &DesktopApplication::searchAsked),
          m_selectionLookUpAsked(application, &DesktopApplication::selectionLookUpAsked)
    { }

    // The one ask told, once one is; nothing where none is, or more.
    std::optional<Told> one()
    {
        const auto count = [this] {
            return m_activated.size() + m_rowChosen.size() + m_searchAsked.size()
                   + m_selectionLookUpAsked.size();
        };
        if (!QTest::qWaitFor([&] { return count() > 0; }, HangGuardMilliseconds) || count() != 1)
            return std::nullopt;
        for (QSignalSpy *spy :
             {&m_activated, &m_rowChosen, &m_searchAsked, &m_selectionLookUpAsked}) {
            if (!spy->isEmpty())
                return Told{QString::fromLatin1(spy->signal()).section(u'(', 0, 0),
                            spy->constFirst()};
        }
        return std::nullopt;
    }

private:
    QSignalSpy m_activated;
    QSignalSpy m_rowChosen;
    QSignalSpy m_searchAsked;
    QSignalSpy m_selectionLookUpAsked;
};
