#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>

// What every window keeps, one row per window (tests/conventions/<window>.cpp), checked by one
// suite over them all (tests/support/conventions.cpp).
struct WindowConventions {
    enum class Frame { Fixed, FixedWithMinMax, Frameless };

    QString className;
    QString title;
    Frame frame = Frame::Fixed;
    // The button Enter presses from any box; empty when Enter in a box presses nothing.
    QString defaultButton;
    // The typing limit of each limited box.
    std::vector<std::pair<QString, int>> typingLimits;
    // Each label (or button) with the longest texts the window can write into it: every one
    // must show whole in the control's font.
    std::vector<std::pair<QString, QStringList>> longestTexts;
    // Controls that the window moves at run time, or that a table lays out: they need no
    // place in the picture, only to lie inside it.
    QStringList placedAtRunTime;
    // How a pupil computes in this window; none for a window that computes nothing.
    struct Computation {
        // The entry chosen first in a list (the shape window's figure): the list and its row.
        QString list;
        int row = -1;
        // Each box with the text typed into it, key by key, in order.
        std::vector<std::pair<QString, QString>> typed;
        // The button that computes, pressed last; none when the keystrokes compute.
        QString button;

        bool empty() const { return list.isEmpty() && typed.empty() && button.isEmpty(); }
    };
    Computation computation;
    // The label of the result, the last worked line the computation writes; none for a window
    // without worked lines.
    QString resultLine;
};

// A row is named by its window in test messages.
void PrintTo(const WindowConventions& row, std::ostream* os);

// Adds a window's row to the suite; used as a file-scope static in the row's file.
struct RegisterConventions {
    explicit RegisterConventions(WindowConventions row);
};

const std::vector<WindowConventions>& registeredConventions();
