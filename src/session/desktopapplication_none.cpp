/*
 * Looks for no other running Glosk: the bus check and handOver() answer false at once, so each
 * start runs on its own.
 */
#include "session/desktopapplication.h"
#include "session/sessionbuscheck.h"

SessionBusCheck::SessionBusCheck() = default;

bool SessionBusCheck::answers(std::chrono::steady_clock::time_point)
{
    return false;
}

DesktopApplication::DesktopApplication(SessionBusCheck &, QStringList dataFiles, QObject *parent)
    : QObject(parent), m_dataFiles(std::move(dataFiles))
{ }

DesktopApplication::~DesktopApplication() = default;

bool DesktopApplication::handOver(Ask)
{
    return false;
}
