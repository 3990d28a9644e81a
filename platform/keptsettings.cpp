#include "platform/keptsettings.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace platform {
namespace {

// Settings in the native format are files everywhere but on Windows, where they are the
// registry; the INI format, which a settings object made without a format may take by default,
// is files everywhere.
void setUserFolder(const QString& folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

} // namespace

SettingsKeptAside::SettingsKeptAside()
    : previousFormat_(QSettings::defaultFormat()),
      previousFolder_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    setUserFolder(folder_.path());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

SettingsKeptAside::~SettingsKeptAside()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    setUserFolder(previousFolder_);
    QSettings::setDefaultFormat(previousFormat_);
}

} // namespace platform
