#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

// A window's solution as data. What a computation writes goes into the window's record, an
// ordered list of entries, each with its control, its text and its kind; the controls show
// the record. Step by step, the solution text, the announcements to a screen reader and the
// scroll into view read the record and the computation's start and end from it.
namespace Solution {

enum class Kind {
    Given,    // a value of the data, shown as given (a typed value copied, boxes put in order)
    Line,     // a worked line
    Computed, // a value found, written into a box or beside the figure
    Look,     // a change of look that goes with the entry before it (a highlighted number)
    Result,   // the computation's result
    Message,  // a message box shown during the computation
};

struct Entry {
    QPointer<QWidget> control; // none for a message
    QString text;
    Kind kind = Kind::Line;
    // Puts the entry on its control: its text (and the fit or look that goes with it).
    std::function<void(QWidget*)> show;
    // The order of writing, over every computation of the program.
    quint64 order = 0;
};

// Holds entries back from their controls while a feature reveals them at its pace (step by
// step, an exercise waiting for the pupil's answer).
class Gate {
public:
    virtual ~Gate() = default;
    // Whether the entry waits instead of showing now.
    virtual bool holds(const Entry& entry) = 0;
    // Whether the gate paces what is released after being held back (Record::released).
    virtual bool paces() const = 0;
};

class Record : public QObject {
    Q_OBJECT
public:
    // The record of the window a control lies in (the window itself included); made with the
    // window's first computation.
    static Record* of(QWidget* controlOrWindow);
    static Record* find(const QWidget* controlOrWindow);

    QWidget* window() const;

    // The entries of the last computation, in the order written.
    const std::vector<Entry>& entries() const { return entries_; }
    QList<Entry> results() const;
    bool inProgress() const { return depth_ > 0; }

    // The entry a control shows now (its text came from the record and has not changed since),
    // or none.
    const Entry* shownEntry(const QWidget* control) const;

    // Entries waiting for their gate, in the order written.
    const std::vector<Entry>& held() const { return held_; }
    // Shows held entries on their controls: the first `count` of them, or all; or those chosen.
    void reveal(qsizetype count = -1);
    void revealWhere(const std::function<bool(const Entry&)>& which);
    // The steps are over before their end (the pupil edited a box): the held entries wait no
    // more and show nothing now; they show when the next computation starts from the whole of
    // this one, except those of the edited box, whose text is the pupil's.
    void dropHeld(const QWidget* edited = nullptr);
    // The window's lines were cleared: nothing of the last computation shows again.
    void clear();

    // All results (and what leads to them) are held back until released: the window shows the
    // data only. Released, they show as they would have had they not been held: at the gate's
    // pace (step by step) or at once.
    void holdResults(bool hold);
    bool holdsResults() const { return holdingResults_; }

    void setGate(Gate* gate) { gate_ = gate; }
    // Whether the record itself is putting a text on a control (an edit by the pupil is not).
    bool applying() const { return applying_; }

    // For the writers below.
    void write(Entry entry);

signals:
    void started();
    void written(const Solution::Entry& entry);
    // The computation is over (it ran to its end or failed).
    void ended();
    // Held entries were shown on their controls.
    void revealed(const QList<QWidget*>& controls);
    // Held entries were dropped.
    void dropped();
    // Results held back are released into the gate's pace.
    void released();

private:
    friend class Computation;
    explicit Record(QWidget* window);
    void begin();
    void end();
    void show(const Entry& entry);

    int depth_ = 0;
    bool applying_ = false;
    bool holdingResults_ = false;
    Gate* gate_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<Entry> held_;
    std::vector<Entry> unshown_; // taken off the steps by an edit
    std::vector<Entry> shown_;   // per control, the entry it shows
};

// One computation: opened by what runs a compute routine (the error runners, the handlers that
// compute without them) and closed when it returns or fails. Computations opened inside one
// belong to it.
class Computation {
public:
    explicit Computation(QWidget* window);
    ~Computation();
    Computation(const Computation&) = delete;
    Computation& operator=(const Computation&) = delete;

    // The record of the computation under way, or none.
    static Record* current();

private:
    QPointer<Record> record_;
};

// The writers: each puts the text on its control through the record.
void write(QWidget* control, const QString& text, Kind kind,
           std::function<void(QWidget*)> show = {});
// A message shown during the computation under way.
void noteMessage(const QString& text);
// A clearing command of the window emptied its lines (toolkit/solution.h, Record::clear).
void clear(QWidget* window);

} // namespace Solution

// Writes a computation's worked line, its result, a value of the data into a control.
void writeWorkedLine(QLabel* label, const QString& text);
void writeResult(QWidget* control, const QString& text);
void writeGiven(QWidget* control, const QString& text);
// A change of look (a highlight) that shows with the entry written before it.
void writeLook(QWidget* control, std::function<void(QWidget*)> look);
