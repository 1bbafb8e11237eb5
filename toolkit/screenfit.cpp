#include "toolkit/screenfit.h"

#include "toolkit/controltext.h"
#include "toolkit/solution.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// What the platform's frame adds around a window, as far as it can be known before showing.
QSize frameAround(const QWidget* window, Qt::WindowFlags flags) {
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int border = 2 * window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return flags & Qt::FramelessWindowHint ? QSize() : QSize(border, title + border);
}

QSize frameAround(const QWidget* window) {
    return frameAround(window, window->windowFlags());
}

bool fitsWithFrame(QSize size, QSize frame, const QRect& available) {
    const QSize outer = size + frame;
    return available.isEmpty() ||
           (outer.width() <= available.width() && outer.height() <= available.height());
}

class ScrolledFrame : public QDialog {
public:
    ScrolledFrame(QWidget* window, const QRect& available)
        : window_(window), flags_(window->windowFlags()), available_(available) {
        setWindowTitle(window->windowTitle());
        setWindowIcon(window->windowIcon());
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
        area_ = new QScrollArea(this);
        area_->setWidgetResizable(false);
        area_->setFrameShape(QFrame::NoFrame);
        // The keyboard belongs to the window inside: its first box has the cursor, Escape and
        // Enter do what they do without the frame.
        area_->setFocusPolicy(Qt::NoFocus);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(area_);
        window->setWindowFlags(Qt::Widget);
        area_->setWidget(window);
        window->show();
        fitAround();
        // The window drawn at another zoom: the frame follows.
        window->installEventFilter(this);
        if (auto* dialog = qobject_cast<QDialog*>(window))
            connect(dialog, &QDialog::finished, this, &QDialog::done);
        // A computation, or a step of it, scrolls what it showed into view.
        Solution::Record* record = Solution::Record::of(window);
        connect(record, &Solution::Record::ended, this, [this, record] {
            QList<QWidget*> written;
            for (const Solution::Entry& e : record->entries())
                if (e.control && record->shownEntry(e.control))
                    written << e.control;
            showLowest(written);
        });
        connect(record, &Solution::Record::revealed, this, &ScrolledFrame::showLowest);
    }

    ~ScrolledFrame() override {
        // The window goes back to its owner as a window of its own.
        if (area_->widget() == window_) {
            window_->removeEventFilter(this);
            area_->takeWidget();
            window_->hide();
            window_->setParent(nullptr);
            window_->setWindowFlags(flags_);
        }
    }

protected:
    // Escape belongs to the window inside (only frameless windows close on it); the frame
    // itself closes through its title bar, or when the dialog inside finishes.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            event->ignore();
            return;
        }
        QDialog::keyPressEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Resize) {
            // Drawn at a zoom where it fits, the window goes on alone, as it would open.
            if (fitsWithFrame(window_->size(), frameAround(window_, flags_), available_))
                done(kWindowFitsAgain);
            else
                fitAround();
        }
        return QDialog::eventFilter(watched, event);
    }

private:
    // As much of the window as the area holds, the scroll bars included, in the middle of it.
    void fitAround() {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const QSize room = available_.size() - frameAround(this);
        resize(std::min(room.width(), window_->width() + bar + 2),
               std::min(room.height(), window_->height() + bar + 2));
        const QSize outer = size() + frameAround(this);
        move(available_.left() + std::max(0, (available_.width() - outer.width()) / 2),
             available_.top() + std::max(0, (available_.height() - outer.height()) / 2));
    }

    // The lowest of the controls: the result comes last.
    void showLowest(const QList<QWidget*>& controls) {
        QWidget* lowest = nullptr;
        int bottom = -1;
        for (QWidget* control : controls) {
            // A control emptied shows nothing to bring into view.
            if (!control || !control->isVisibleTo(window_) || !window_->isAncestorOf(control) ||
                readableText(control).isEmpty())
                continue;
            const int b = control->mapTo(window_, QPoint(0, control->height())).y();
            if (b > bottom) {
                bottom = b;
                lowest = control;
            }
        }
        if (lowest)
            area_->ensureWidgetVisible(lowest, 8, 8);
    }

    QWidget* window_;
    Qt::WindowFlags flags_;
    QRect available_;
    QScrollArea* area_ = nullptr;
};

} // namespace

bool fitsIn(const QWidget* window, const QRect& available) {
    return fitsWithFrame(window->size(), frameAround(window), available);
}

std::unique_ptr<QWidget> scrolledFrameIfTooLarge(QWidget* window, const QRect& available) {
    if (fitsIn(window, available))
        return nullptr;
    return std::make_unique<ScrolledFrame>(window, available);
}

bool fitMainWindow(QMainWindow* window, const QRect& available) {
    const QString areaName = QStringLiteral("BodyScrollArea");
    auto* area = qobject_cast<QScrollArea*>(window->centralWidget());
    if (area && area->objectName() != areaName)
        area = nullptr;
    QWidget* body = area ? area->widget() : window->centralWidget();
    // The bars are measured as their fonts lay them out now: a zoom just changed them, and the
    // bars lay themselves out anew only when their pending layout requests are handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The window around its whole body: the menu bar above it, the status bar below.
    const auto* status = window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    const int bars = (window->menuWidget() ? window->menuWidget()->sizeHint().height() : 0) +
                     (status ? status->sizeHint().height() : 0);
    const QSize whole = body->size() + QSize(0, bars);
    const QSize room = available.isEmpty() ? whole : available.size() - frameAround(window);
    if (whole.width() <= room.width() && whole.height() <= room.height()) {
        if (area)
            window->setCentralWidget(area->takeWidget()); // the area goes
        window->setFixedSize(whole);
        return false;
    }
    if (!area) {
        area = new QScrollArea;
        area->setObjectName(areaName);
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setWidget(window->takeCentralWidget());
        window->setCentralWidget(area);
    }
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    window->setFixedSize(std::min(room.width(), whole.width() + bar + 2),
                         std::min(room.height(), whole.height() + bar + 2));
    return true;
}

QRect availableAreaFor(const QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
