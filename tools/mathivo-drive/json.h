/*
 * Collects keys with their values as JSON text and writes them as one object; the adders return
 * the object itself, so calls can be chained.
 */
#pragma once

#include <QString>
#include <utility>
#include <vector>

// A JSON object written in the order its keys were added.
class JsonLine {
public:
    JsonLine& add(const QString& key, const QString& value);
    // Without this overload a string literal would convert to bool, which ranks before the
    // conversion to QString, and print true.
    JsonLine& add(const QString& key, const char* value) {
        return add(key, QString::fromUtf8(value));
    }
    JsonLine& add(const QString& key, bool value);
    JsonLine& add(const QString& key, int value);
    JsonLine& add(const QString& key, double value);
    // The text goes in unquoted and unchecked, so it must already be valid JSON.
    JsonLine& addRaw(const QString& key, const QString& json);
    QString text() const;

    static QString quote(const QString& s);

private:
    std::vector<std::pair<QString, QString>> members_;
};
