#pragma once

#include <QListView>

// A list whose lines all have the height of the first, placed by arithmetic: line n lies at
// n × height. Nothing is laid out or stored per line, so a model of a million lines is shown,
// scrolled and resized at once and costs no memory beyond the model's own (a plain list view
// measures and records the place of every line when it lays itself out). It is a QListView in
// every other respect: the same look, keys, selection and screen-reader role. Scrolling goes
// by whole lines.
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

    mutable int lineHeight_ = 0; // measured on the first line, again after each layout
};
