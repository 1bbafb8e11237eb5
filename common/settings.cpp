#include "common/settings.h"

#include "common/datafileread.h"
#include "common/datafolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <functional>
#include <optional>

namespace {
// A settings file is a few lines; anything larger is not ours and is skipped whole.
constexpr qint64 kLargestSettingsFile = 64 * 1024;

QString mathivoFileIn(const QString& configFolder) {
    return QDir(configFolder).filePath(QStringLiteral("Mathivo/") + kSettingsFile);
}

// Only a regular file of a sane size is opened: a device, a pipe or a folder would block or never
// end, and reads as a missing file.
bool readable(const QString& path) {
    return dataFileProblem(path, kLargestSettingsFile) == DataFileProblem::None;
}

// The value of the latest file that holds one the key accepts; a value it does not accept reads
// as absent, so the file below decides.
QVariant layeredValue(const QString& key, const std::function<bool(const QVariant&)>& accepts) {
    QVariant found;
    for (const QString& path : settingsFiles()) {
        if (!readable(path))
            continue;
        const QSettings file(path, QSettings::IniFormat);
        const QVariant value = file.value(key);
        if (value.isValid() && accepts(value))
            found = value;
    }
    return found;
}

bool anyValue(const QVariant&) {
    return true;
}

std::optional<bool> switchValue(const QVariant& value) {
    // A list ("a, b" in the file) is no switch.
    if (value.typeId() == QMetaType::QStringList)
        return std::nullopt;
    const QString text = value.toString().trimmed().toLower();
    for (const char* on : {"true", "yes", "on", "1"})
        if (text == QLatin1String(on))
            return true;
    for (const char* off : {"false", "no", "off", "0"})
        if (text == QLatin1String(off))
            return false;
    return std::nullopt;
}

std::optional<int> wholeValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return std::nullopt;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}
} // namespace

QString configHomeFromEnvironment() {
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    return QDir::isRelativePath(home) ? QString() : home;
}

QString userSettingsFile() {
    const QString home = configHomeFromEnvironment();
    return mathivoFileIn(home.isEmpty() ? QDir::home().filePath(QStringLiteral(".config")) : home);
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
    const QString value =
        layeredValue(key, [](const QVariant& v) { return !v.toString().trimmed().isEmpty(); })
            .toString()
            .trimmed();
    return value.isEmpty() ? fallback : value;
}

QVariant userChoice(const QString& key, const QVariant& fallback) {
    const QVariant value = layeredValue(key, anyValue);
    return value.isValid() ? value : fallback;
}

bool userSwitch(const QString& key, bool fallback) {
    const QVariant value =
        layeredValue(key, [](const QVariant& v) { return switchValue(v).has_value(); });
    return value.isValid() ? *switchValue(value) : fallback;
}

int userChoiceAmong(const QString& key, const QList<int>& values, int fallback) {
    const QVariant value = layeredValue(key, [&values](const QVariant& v) {
        const std::optional<int> number = wholeValue(v);
        return number && values.contains(*number);
    });
    return value.isValid() ? *wholeValue(value) : fallback;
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
