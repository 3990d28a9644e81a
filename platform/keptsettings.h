// The program keeps no settings, but Qt's own dialogs would: the file dialog that Print to File
// opens remembers its folder and history in the user's settings, and the desktop's file chooser
// keeps a list of recent files that Qt cannot reach. For as long as a SettingsKeptAside lives,
// the user's settings go to a folder of its own, removed with it, and dialogs are Qt's own.
#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace platform {

class SettingsKeptAside {
public:
    SettingsKeptAside();
    ~SettingsKeptAside();
    SettingsKeptAside(const SettingsKeptAside&) = delete;
    SettingsKeptAside& operator=(const SettingsKeptAside&) = delete;

    // Where the user's settings go meanwhile.
    QString folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QSettings::Format previousFormat_;
    QString previousFolder_;
};

} // namespace platform
