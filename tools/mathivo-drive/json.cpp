/*
 * Builds one JSON object as text. The add overloads turn each value into a JSON fragment and hand
 * it to addRaw, which stores it beside its key; text() then joins the stored pairs in that order.
 * String values are escaped as they are added, keys only when text() runs.
 */
#include "tools/mathivo-drive/json.h"

QString JsonLine::quote(const QString& s) {
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

JsonLine& JsonLine::add(const QString& key, const QString& value) {
    return addRaw(key, quote(value));
}

JsonLine& JsonLine::add(const QString& key, bool value) {
    return addRaw(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

JsonLine& JsonLine::add(const QString& key, int value) {
    return addRaw(key, QString::number(value));
}

JsonLine& JsonLine::add(const QString& key, double value) {
    // QString::number keeps six significant digits by default: 1234567.0 is written 1.23457e+06.
    return addRaw(key, QString::number(value));
}

JsonLine& JsonLine::addRaw(const QString& key, const QString& json) {
    members_.emplace_back(key, json);
    return *this;
}

QString JsonLine::text() const {
    QString out = QStringLiteral("{");
    for (size_t i = 0; i < members_.size(); ++i) {
        // The separator goes before each pair but the first, so an object without members comes
        // out as {}.
        if (i)
            out += QStringLiteral(", ");
        out += quote(members_[i].first) + QStringLiteral(": ") + members_[i].second;
    }
    return out + u'}';
}
