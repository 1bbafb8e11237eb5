#pragma once

#include "toolkit/renderedpicture.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <initializer_list>

class QAbstractButton;
class QPushButton;
class QSvgRenderer;

// What every tool window shares: a fresh modal instance per opening, centred on the screen,
// a fixed size (its picture's), the background picture under the controls, the default key, the
// work done the first time it is shown, F1 for help, and for frameless windows their own close
// button, Escape and dragging by the body.
class ToolWindow : public QDialog {
    Q_OBJECT
public:
    enum class Frame { Fixed, FixedWithMinMax, Frameless };

    // A strip below the picture, this many pixels high at the normal size (0: none), for a mode
    // that adds controls of its own (the exercises); the window grows by it at every zoom.
    void setBottomStrip(int normalHeight);
    int bottomStrip() const { return strip_; }
    // The picture's size, the window's at the normal zoom without its strip.
    QSize pictureSize() const;
    // Runs the window's load handler without showing it, once, as its first showing would: a
    // window that only lends its computation and its drawing to a page.
    void loadUnshown();

signals:
    // The first time the window is shown: the window's own load handler runs here.
    void loaded();
    // The window took another size of its own (its strip), not through a zoom.
    void resizedByItself();

protected:
    // The window is named after its class (`staticMetaObject` of the derived window), takes
    // its title and picture from its class's descriptor (common/windowdescriptor.h), and its
    // size from its picture's viewBox, the one home of its layout.
    ToolWindow(const QMetaObject& windowClass, Frame frame = Frame::Fixed,
               QWidget* parent = nullptr);

    // Load-time clearing of the direct children that are exactly plain labels, and of those
    // that are exactly plain text boxes.
    void clearPlainLabels();
    void clearPlainTextBoxes();

    // Tab goes through these controls in this order.
    void chainTabOrder(std::initializer_list<QWidget*> controls);

    // Enter anywhere presses this button.
    void setDefaultButton(QPushButton* button);
    // No default key: Enter in a box presses nothing; Enter on a focused button presses it.
    void setNoDefaultButton();
    // Frameless windows: the button over the drawn close mark, also pressed by Escape.
    void setCloseButton(QAbstractButton* button);

    // Draws the window anew at a zoom factor (toolkit/zoom.h): picture, places and fonts.
    void applyZoom(double factor);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // What lies under the picture: the white body, or nothing for a frameless window.
    QBrush underlay() const;
    void cutToOutline(QSize size);
    // The window's size at a zoom factor: its picture's and its strip's.
    QSize wholeSize(double factor) const;
    // A window of its own stays on its screen, centred, its title bar in reach.
    void keepOnScreen(QSize size, QSize frameMargins);

    Frame frame_;
    QString picture_;
    RenderedPicture shownBackground_;
    const QSvgRenderer* background_; // the picture without its words: its size, its places
    double zoom_;
    int strip_ = 0;
    bool shownOnce_ = false;
    QAbstractButton* closeButton_ = nullptr;
    QPointer<QPushButton> defaultButton_;
    bool dragging_ = false;
    QPoint dragOffset_;
};
