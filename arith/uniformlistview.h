#pragma once

#include <QListView>
#include <optional>

// A list whose lines all have the height of the first, placed by arithmetic: line n lies at
// n × height. Nothing is laid out or stored per line, so a model of a million lines is shown,
// scrolled and resized at once and costs no memory beyond the model's own (a plain list view
// measures and records the place of every line when it lays itself out). It is a QListView in
// every other respect: the same look, keys, selection and screen-reader role. Scrolling goes
// by whole lines. A plain line (its text alone, neither selected nor current) is painted as the
// item delegate paints it but by one drawText from the model's text; the others go through the
// delegate. A list filled or grown lays itself out and shows or hides its scroll bar at once,
// so that the window paints it once, in the same pass as the rest.
class UniformListView : public QListView {
    Q_OBJECT
public:
    explicit UniformListView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;
    // A list filled anew shows its first lines.
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    int rows() const;
    int lineHeight() const;
    int firstShownRow() const;
    // Whole lines the viewport holds (at least one).
    int linesShown() const;
    QModelIndex indexOfRow(int row) const;
    void announce(const QModelIndex& index, int event) const;
    // The lines' places and the scroll bar shown or hidden now rather than on the next passes
    // of the event loop.
    void layOutNow();
    // The alignment of a line the delegate would paint as its text alone (no icon, check,
    // brush, font or colour of its own), none for any other.
    std::optional<Qt::Alignment> plainTextAlignment(const QModelIndex& index) const;

    mutable int lineHeight_ = 0; // measured on the first line, again after each layout
};
