#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <vector>

// The drawing area of the coordinate plane: the squared paper with the segments drawn on it.
// The segments are kept in an image of the area, so a repaint (after another window covered
// it, for instance) shows them again; only erasing removes them. At a zoom the paper and the
// segments are drawn anew at the area's size, never stretched.
class PlotArea : public QWidget {
    Q_OBJECT
public:
    explicit PlotArea(QWidget* parent = nullptr);

    // Adds a segment over those already drawn; its ends are pixels of the 400 x 400 paper.
    void drawSegment(QPoint from, QPoint to, const QColor& color, int width);
    void eraseSegments();
    const QImage& segments() const { return segments_; }
    // Where a pixel of the paper lies in the area, at its size.
    QPoint placeOf(QPoint pixel) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Segment {
        QPoint from, to;
        QColor color;
        int width;
    };
    double scale() const;
    void paintSegments();

    std::vector<Segment> drawn_;
    QImage segments_;
};
