#include "common/settings.h"

#include "common/datafolder.h"

#include <QSettings>

QString programSetting(const QString& key, const QString& fallback) {
    const QSettings settings(dataFile(kSettingsFile), QSettings::IniFormat);
    const QString value = settings.value(key).toString().trimmed();
    return value.isEmpty() ? fallback : value;
}
