#include "toolkit/zoomedcontents.h"

#include "toolkit/controls.h"
#include "toolkit/normallook.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <tuple>
#include <vector>

namespace Zoom {

namespace {

// The sizes a document's text was written in at the normal size, kept in its own formats.
constexpr int kNormalPointSize = QTextFormat::UserProperty + 1;

void showTreeAt(QWidget* widget, double factor) {
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Another window (a dialog opened from this one, a menu) is zoomed on its own.
        if (!w || w->isWindow())
            continue;
        if (const NormalLook* look = normalLookOf(w)) {
            showNormalLook(w, factor);
            if (look->holdsComputedValue)
                refitComputed(w);
        }
        if (auto* text = qobject_cast<QTextEdit*>(w))
            zoomDocumentText(*text->document(), factor);
        showTreeAt(w, factor);
    }
}

} // namespace

void showContentsAt(QWidget* root, double factor) {
    if (factor <= 0)
        return;
    showNormalLook(root, factor);
    showTreeAt(root, factor);
}

void zoomDocumentText(QTextDocument& document, double factor) {
    // The sizes are gathered first: changing a format splits and merges the fragments.
    std::vector<std::tuple<int, int, double>> sized;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::FontPointSize))
                continue;
            const double normal = format.hasProperty(kNormalPointSize)
                                      ? format.doubleProperty(kNormalPointSize)
                                      : format.fontPointSize();
            sized.emplace_back(fragment.position(), fragment.length(), normal);
        }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const auto& [position, length, normal] : sized) {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setProperty(kNormalPointSize, normal);
        format.setFontPointSize(factor == 1 ? normal : normal * factor);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

} // namespace Zoom
