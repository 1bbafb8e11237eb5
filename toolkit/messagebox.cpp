#include "toolkit/messagebox.h"

#include "toolkit/solution.h"
#include "toolkit/zoom.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {
MessageSink& sink() {
    static MessageSink s;
    return s;
}
} // namespace

MessageSink setMessageSink(MessageSink s) {
    return std::exchange(sink(), std::move(s));
}

void showMessage(const QString& text, const QString& title, MessageIcon icon) {
    // The message is an entry of the computation under way: it shows at once, over what the
    // computation shows so far.
    Solution::noteMessage(text);
    const Message m{text, title.isEmpty() ? kProgramTitle : title, icon};
    if (sink()) {
        sink()(m);
        return;
    }
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information
                                                     : QMessageBox::NoIcon,
                    m.title, m.text, QMessageBox::Ok, QApplication::activeWindow());
    // A message is read at the zoom of the windows.
    if (QFont font = box.font(); font.pointSizeF() > 0) {
        font.setPointSizeF(Zoom::scaledPoints(font.pointSizeF()));
        box.setFont(font);
    }
    box.exec();
}
