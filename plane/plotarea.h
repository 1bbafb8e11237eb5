#pragma once

#include <QImage>
#include <QWidget>

// The drawing area of the coordinate plane: the squared paper with the segments drawn on it.
// The segments are kept in an image of the area, so a repaint (after another window covered
// it, for instance) shows them again; only erasing removes them.
class PlotArea : public QWidget {
    Q_OBJECT
public:
    explicit PlotArea(QWidget* parent = nullptr);

    // Adds a segment over those already drawn.
    void drawSegment(QPoint from, QPoint to, const QColor& color, int width);
    void eraseSegments();
    const QImage& segments() const { return segments_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage segments_;
};
