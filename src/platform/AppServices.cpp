/*
 * Answers the game's questions about its device by passing each to Qt or the frame loop, except
 * reachability, which a supplied test decides.
 */
#include "AppServices.h"

#include "Loop.h"

#include <QtCore/QSysInfo>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace platform {

DesktopAppServices::DesktopAppServices(std::function<bool()> serviceOpen, bool preview)
    : serviceOpen_(std::move(serviceOpen)), preview_(preview)
{}

void DesktopAppServices::setTargetFrameRate(int fps)
{
    engine::Loop::instance().setTargetFrameRate(fps);
}

Reachability DesktopAppServices::reachability() const
{
    // The function is tested before it is called, since calling an empty std::function throws.
    // Without one the answer is None, and MobileData is never returned.
    return serviceOpen_ && serviceOpen_() ? Reachability::LocalNetwork : Reachability::None;
}

std::string DesktopAppServices::applicationVersion() const
{
    return QGuiApplication::applicationVersion().toStdString();
}

std::string DesktopAppServices::deviceName() const
{
    return QSysInfo::machineHostName().toStdString();
}

std::string DesktopAppServices::deviceModel() const
{
    return QSysInfo::prettyProductName().toStdString();
}

double DesktopAppServices::dpi() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt gives null when there is no screen, and 96 stands in.
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

bool DesktopAppServices::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace platform
