#include "tests/support/windowtest.h"

#include "toolkit/messagebox.h"
#include "toolkit/solution.h"

#include <QAction>
#include <QLabel>

namespace {

using Solution::Kind;

class SolutionRecordTest : public WindowTest {
protected:
    SolutionRecordTest() : WindowTest(QStringLiteral("Form6")) {}
    Solution::Record* record() { return Solution::Record::find(window.get()); }
    void compute(const char* first, const char* second) {
        box(1)->setText(QString::fromUtf8(first));
        box(2)->setText(QString::fromUtf8(second));
        button(1)->click();
    }
    static QList<Kind> kinds(const std::vector<Solution::Entry>& entries) {
        QList<Kind> k;
        for (const auto& e : entries)
            k << e.kind;
        return k;
    }
};

// The record holds what the last computation wrote, in order, each entry with its kind: what
// an exercise reads to hide the answer and check the pupil's.
TEST_F(SolutionRecordTest, HoldsTheLastComputationInOrderWithItsKinds) {
    compute("1071", "462");
    ASSERT_TRUE(record());
    const auto& entries = record()->entries();
    ASSERT_EQ(entries.size(), 8u * 4u + 2u);
    EXPECT_EQ(entries[0].control, label(1));
    EXPECT_EQ(entries[0].text, QStringLiteral("1071"));
    EXPECT_EQ(kinds(entries).count(Kind::Line), 32);
    EXPECT_EQ(entries[32].kind, Kind::Result);
    EXPECT_EQ(entries[33].kind, Kind::Look) << "the highlight comes with the result";
    ASSERT_EQ(record()->results().size(), 1);
    EXPECT_EQ(record()->results()[0].text, QStringLiteral("PGCD (1071;462) = 21"));
    EXPECT_EQ(record()->shownEntry(label(33))->kind, Kind::Result);

    compute("18", "6");
    EXPECT_EQ(record()->results()[0].text, QStringLiteral("PGCD (18;6) = 6"));
    label(33)->clear();
    EXPECT_EQ(record()->shownEntry(label(33)), nullptr) << "the label no longer shows it";
}

// Held back, nothing of the solution shows but what was given; released, it shows as it would
// have. A message still shows at once.
TEST_F(SolutionRecordTest, ResultsHeldBackShowOnlyWhenReleased) {
    compute("7", "3"); // the record is made with the first computation
    record()->holdResults(true);
    compute("1071", "462");
    for (int n : {1, 2, 5, 33})
        EXPECT_TRUE(label(n)->text().isEmpty()) << n;
    EXPECT_FALSE(label(7)->font().bold());
    EXPECT_EQ(record()->results()[0].text, QStringLiteral("PGCD (1071;462) = 21"));
    record()->holdResults(false);
    EXPECT_EQ(label(33)->text(), QStringLiteral("PGCD (1071;462) = 21"));
    EXPECT_EQ(label(5)->text(), QStringLiteral("462"));
    EXPECT_TRUE(label(7)->font().bold());
}

// With "Pas à pas" on, what was held back comes step by step once released.
TEST_F(SolutionRecordTest, ResultsReleasedComeStepByStepWhenItIsOn) {
    compute("7", "3");
    window->findChild<QAction*>(QStringLiteral("StepByStepAction"))->setChecked(true);
    record()->holdResults(true);
    compute("1071", "462");
    EXPECT_TRUE(label(1)->text().isEmpty());
    record()->holdResults(false);
    EXPECT_EQ(label(1)->text(), QStringLiteral("1071"));
    EXPECT_TRUE(label(5)->text().isEmpty());
    window->findChild<QAction*>(QStringLiteral("ShowAllStepsAction"))->trigger();
    EXPECT_EQ(label(33)->text(), QStringLiteral("PGCD (1071;462) = 21"));
}

// One computation is one scope, however deep its routines open others; a message is one of its
// entries; a text written outside any computation simply shows.
TEST(Computation, NestedScopesAreOneComputationAndAMessageIsAnEntry) {
    QWidget window;
    auto* line = new QLabel(&window);
    int started = 0, ended = 0;
    Solution::Record* record = Solution::Record::of(&window);
    QObject::connect(record, &Solution::Record::started, [&] { ++started; });
    QObject::connect(record, &Solution::Record::ended, [&] { ++ended; });
    {
        const Solution::Computation outer(&window);
        EXPECT_EQ(Solution::Computation::current(), record);
        {
            const Solution::Computation inner(&window);
            writeWorkedLine(line, QStringLiteral("une ligne"));
            showMessage(QStringLiteral("Un message"));
        }
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(record->inProgress());
    }
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Solution::Computation::current(), nullptr);
    ASSERT_EQ(record->entries().size(), 2u);
    EXPECT_EQ(record->entries()[1].kind, Kind::Message);
    EXPECT_EQ(record->entries()[1].text, QStringLiteral("Un message"));
    writeWorkedLine(line, QStringLiteral("hors calcul"));
    EXPECT_EQ(line->text(), QStringLiteral("hors calcul"));
    EXPECT_EQ(record->entries().size(), 2u);
}

} // namespace
