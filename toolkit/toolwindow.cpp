#include "toolkit/toolwindow.h"

#include "common/windowdescriptor.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/help.h"
#include "toolkit/picturelayout.h"
#include "toolkit/solutionexport.h"
#include "toolkit/zoom.h"
#include "toolkit/zoomedcontents.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>
#include <utility>

namespace {
QSize zoomedSize(const QSvgRenderer& picture, double factor) {
    const QSizeF normal = picture.viewBoxF().size();
    return QSize(qRound(normal.width() * factor), qRound(normal.height() * factor));
}
} // namespace

ToolWindow::ToolWindow(const QMetaObject& windowClass, Frame frame, QWidget* parent)
    : QDialog(parent), frame_(frame), picture_(descriptorOf(windowClass).picture),
      shownBackground_(picture_, this), background_(&shownBackground_.drawing()),
      zoom_(Zoom::factor()) {
    installAccessibility();
    setObjectName(QString::fromLatin1(windowClass.className()));
    setWindowTitle(descriptorOf(windowClass).title);
    const QSize size = zoomedSize(*background_, zoom_);
    setFixedSize(size);
    setNormalFont(this, normalFont(9));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    if (frame == Frame::Frameless) {
        // A frameless window is its picture: what lies outside its rounded outline shows what
        // is behind the window, not a dark or white box.
        setAttribute(Qt::WA_TranslucentBackground);
    } else {
        setAutoFillBackground(true);
    }

    Qt::WindowFlags flags = Qt::Dialog;
    if (frame == Frame::Frameless) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
        if (frame == Frame::FixedWithMinMax)
            flags |= Qt::WindowMinMaxButtonsHint;
    }
    setWindowFlags(flags);

    PictureLayout::attach(this, background_, zoom_);
    // The picture is drawn for the first paint while the window builds its controls (a
    // frameless window's at the screen's usual ratio, as its outline is cut from it when shown).
    shownBackground_.prepare(size, frame == Frame::Frameless ? 1 : devicePixelRatioF(),
                             underlay(), font());
    SolutionExport::install(this);
    installContextHelp(this);
    connect(&Zoom::notifier(), &Zoom::Notifier::changed, this,
            [this](double, double to) { applyZoom(to); });
}

QSize ToolWindow::wholeSize(double factor) const {
    return zoomedSize(*background_, factor) + QSize(0, qRound(strip_ * factor));
}

QSize ToolWindow::pictureSize() const {
    return zoomedSize(*background_, 1);
}

void ToolWindow::setBottomStrip(int normalHeight) {
    if (normalHeight == strip_)
        return;
    strip_ = normalHeight;
    const QSize size = wholeSize(zoom_);
    const QSize frameMargins = frameGeometry().size() - geometry().size();
    setFixedSize(size);
    keepOnScreen(size, frameMargins);
    update();
    emit resizedByItself();
}

void ToolWindow::keepOnScreen(QSize size, QSize frameMargins) {
    // Inside the scroll frame the frame follows.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (isWindow() && isVisible() && s) {
        const QRect available = s->availableGeometry();
        QRect r(QPoint(), size + frameMargins);
        r.moveCenter(available.center());
        move(std::max(r.left(), available.left()), std::max(r.top(), available.top()));
    }
}

void ToolWindow::applyZoom(double factor) {
    if (factor == zoom_)
        return;
    zoom_ = factor;
    const QSize size = wholeSize(factor);
    const QSize frameMargins = frameGeometry().size() - geometry().size();
    setFixedSize(size);
    PictureLayout::attach(this, background_, factor);
    Zoom::showContentsAt(this, factor);
    cutToOutline(size);
    keepOnScreen(size, frameMargins);
    update();
}

QBrush ToolWindow::underlay() const {
    return frame_ == Frame::Frameless ? QBrush(Qt::transparent) : palette().brush(backgroundRole());
}

void ToolWindow::cutToOutline(QSize size) {
    if (frame_ != Frame::Frameless || !background_->isValid())
        return;
    // Drawn at the screen's usual ratio, the outline's picture is the one the window then shows.
    const QImage& picture = shownBackground_.image(size, 1, underlay(), font());
    setMask(QBitmap::fromImage(picture.createAlphaMask()));
}

void ToolWindow::clearPlainLabels() {
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (isPlainLabel(w))
            static_cast<QLabel*>(w)->clear();
}

void ToolWindow::clearPlainTextBoxes() {
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!isPlainTextBox(w))
            continue;
        if (auto* line = qobject_cast<QLineEdit*>(w))
            line->clear();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            text->clear();
    }
}

void ToolWindow::chainTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* w : controls) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

void ToolWindow::setDefaultButton(QPushButton* button) {
    button->setDefault(true);
    defaultButton_ = button;
}

void ToolWindow::setNoDefaultButton() {
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setDefault(false);
        b->setAutoDefault(false);
    }
    defaultButton_ = nullptr;
}

void ToolWindow::setCloseButton(QAbstractButton* button) {
    closeButton_ = button;
    connect(button, &QAbstractButton::clicked, this, &QDialog::reject);
}

void ToolWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (background_->isValid()) {
        QPainter painter(this);
        shownBackground_.paint(painter, QRect(QPoint(), zoomedSize(*background_, zoom_)),
                               underlay());
    }
}

void ToolWindow::loadUnshown() {
    if (shownOnce_)
        return;
    shownOnce_ = true;
    emit loaded();
}

void ToolWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // Without a compositing desktop a translucent window shows black where it is transparent:
    // the window's shape is cut to its picture as well, before the window is put on screen.
    if (mask().isEmpty())
        cutToOutline(zoomedSize(*background_, zoom_));
    // Inside the scroll area of a frame (a screen too small for it), the frame is placed.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (isWindow() && s) {
        QRect r(QPoint(), frameGeometry().size());
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    emit loaded();
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only windows with a close button of their own close on Escape.
        if (closeButton_)
            closeButton_->click();
        return;
    }
    // A focused button that let Enter through (no default key in the window, so no button
    // takes Enter of its own) is pressed, as on every desktop; Enter in a box presses nothing.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button && button->isEnabled() && button->isVisible()) {
            button->click();
            return;
        }
        // The default button is the window's own, not the one the dialog machinery tracks: inside
        // the scroll frame that machinery serves the frame, and loses the default as soon as a
        // button that had the focus at opening gives it up.
        if (defaultButton_ && defaultButton_->isVisible()) {
            if (defaultButton_->isEnabled())
                defaultButton_->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void ToolWindow::mousePressEvent(QMouseEvent* event) {
    if (frame_ == Frame::Frameless && isWindow() && event->button() == Qt::LeftButton) {
        if (windowHandle() && windowHandle()->startSystemMove())
            return;
        dragging_ = true; // the platform refused: move by hand
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
        return;
    }
    QDialog::mousePressEvent(event);
}

void ToolWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - dragOffset_);
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void ToolWindow::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QDialog::mouseReleaseEvent(event);
}
