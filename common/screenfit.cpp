#include "common/screenfit.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// What the platform's frame adds around a window, as far as it can be known before showing.
QSize frameAround(const QWidget* window) {
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int border = 2 * window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const bool frameless = window->windowFlags() & Qt::FramelessWindowHint;
    return frameless ? QSize() : QSize(border, title + border);
}

class ScrolledFrame : public QDialog {
public:
    ScrolledFrame(QWidget* window, const QRect& available)
        : window_(window), flags_(window->windowFlags()) {
        setWindowTitle(window->windowTitle());
        setWindowIcon(window->windowIcon());
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
        area_ = new QScrollArea(this);
        area_->setWidgetResizable(false);
        area_->setFrameShape(QFrame::NoFrame);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(area_);
        window->setWindowFlags(Qt::Widget);
        area_->setWidget(window);
        window->show();

        // As much of the window as the area holds, the scroll bars included.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const QSize room = available.size() - frameAround(this);
        resize(std::min(room.width(), window->width() + bar + 2),
               std::min(room.height(), window->height() + bar + 2));
        const QSize outer = size() + frameAround(this);
        move(available.left() + std::max(0, (available.width() - outer.width()) / 2),
             available.top() + std::max(0, (available.height() - outer.height()) / 2));
        if (auto* dialog = qobject_cast<QDialog*>(window))
            connect(dialog, &QDialog::finished, this, &QDialog::done);
    }

    ~ScrolledFrame() override {
        // The window goes back to its owner as a window of its own.
        if (area_->widget() == window_) {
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

private:
    QWidget* window_;
    Qt::WindowFlags flags_;
    QScrollArea* area_ = nullptr;
};

} // namespace

std::unique_ptr<QWidget> scrolledFrameIfTooLarge(QWidget* window, const QRect& available) {
    const QSize outer = window->size() + frameAround(window);
    if (available.isEmpty() ||
        (outer.width() <= available.width() && outer.height() <= available.height()))
        return nullptr;
    return std::make_unique<ScrolledFrame>(window, available);
}

QRect availableAreaFor(const QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
