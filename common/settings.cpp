#include "common/settings.h"

#include "common/datafolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
// A settings file is a few lines; anything larger is not ours and is skipped whole.
constexpr qint64 kLargestSettingsFile = 64 * 1024;

QString mathivoFileIn(const QString& configFolder) {
    return QDir(configFolder).filePath(QStringLiteral("Mathivo/") + kSettingsFile);
}

// Only a regular file of a sane size is opened: a device, a pipe or a folder would block or never
// end, and reads as a missing file.
bool readable(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.size() <= kLargestSettingsFile;
}

QVariant layeredValue(const QString& key) {
    QVariant found;
    for (const QString& path : settingsFiles()) {
        if (!readable(path))
            continue;
        const QSettings file(path, QSettings::IniFormat);
        const QVariant value = file.value(key);
        if (value.isValid())
            found = value;
    }
    return found;
}
} // namespace

QString userSettingsFile() {
    QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (home.isEmpty() || QDir::isRelativePath(home))
        home = QDir::home().filePath(QStringLiteral(".config"));
    return mathivoFileIn(home);
}

QStringList settingsFiles() {
    QStringList files{dataFile(kSettingsFile)};
    QStringList system = qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts);
    if (system.isEmpty())
        system << QStringLiteral("/etc/xdg");
    // XDG_CONFIG_DIRS lists the most important folder first.
    for (auto it = system.crbegin(); it != system.crend(); ++it)
        if (!QDir::isRelativePath(*it))
            files << mathivoFileIn(*it);
    files << userSettingsFile();
    return files;
}

QString programSetting(const QString& key, const QString& fallback) {
    const QString value = layeredValue(key).toString().trimmed();
    return value.isEmpty() ? fallback : value;
}

QVariant userChoice(const QString& key, const QVariant& fallback) {
    const QVariant value = layeredValue(key);
    return value.isValid() ? value : fallback;
}

bool rememberUserChoice(const QString& key, const QVariant& value) {
    const QString path = userSettingsFile();
    if (QFileInfo::exists(path) && !readable(path))
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSettings file(path, QSettings::IniFormat);
    file.setValue(key, value);
    file.sync();
    return file.status() == QSettings::NoError;
}
