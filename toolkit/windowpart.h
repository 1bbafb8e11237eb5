#pragma once

#include <QObject>
#include <QWidget>

// A helper object a window (or a control, an action) keeps as a direct child (its step
// recorder, its declared solution lines, a label's role): found by its type.
template <typename Part> Part* partOf(const QObject* window) {
    for (QObject* child : window->children())
        if (auto* part = dynamic_cast<Part*>(child))
            return part;
    return nullptr;
}

// The part of the window a control lies in: the nearest of its parents that holds one (a window
// may sit in a scroll frame).
template <typename Part> Part* partAbove(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (Part* part = partOf<Part>(w))
            return part;
    return nullptr;
}
