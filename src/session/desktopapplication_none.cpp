#include "session/desktopapplication.h"

DesktopApplication::DesktopApplication(QObject *parent) : QObject(parent) { }

DesktopApplication::~DesktopApplication() = default;

bool DesktopApplication::handOver()
{
    return false;
}
