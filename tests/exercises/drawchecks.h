#pragma once

#include "exercises/draws.h"

#include <QMap>
#include <QString>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

// What the draw tests share: a check says what is wrong with a draw, or nothing.
namespace DrawChecks {

using Exercises::Exercise;
using Exercises::Level;

using Check = std::function<std::string(const Exercise&)>;
#define REQUIRE(condition)                                                                         \
    do {                                                                                           \
        if (!(condition))                                                                          \
            return std::string(#condition);                                                        \
    } while (false)

inline QMap<QString, QString> boxesOf(const Exercise& e) {
    QMap<QString, QString> boxes;
    for (const Exercises::BoxText& b : e.boxes)
        boxes.insert(b.box, b.text);
    return boxes;
}

inline int64_t whole(const QString& text) {
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (!ok)
        throw std::runtime_error("not a whole number: " + text.toStdString());
    return n;
}

template <typename T> T byLevel(Level level, T easy, T medium, T hard) {
    return level == Level::Easy ? easy : level == Level::Medium ? medium : hard;
}

// A window and a level, the parameter of the tests over every draw.
struct WindowLevel {
    const char* window;
    Level level;
};
inline void PrintTo(const WindowLevel& w, std::ostream* os) {
    *os << w.window << " " << Exercises::levelName(w.level).toStdString();
}

// The triangle windows (triangledrawchecks.cpp).
std::string checkPythagoras(const Exercise& e);
std::string checkPythagorasConverse(const Exercise& e);
std::string checkThales(const Exercise& e);
std::string checkThalesConverse(const Exercise& e);

} // namespace DrawChecks
