/*
 * Checks what becomes of a failure thrown inside a routine: a message box, or a note to the
 * silent-failure sink. Each test hands a throwing or harmless lambda to runWithFixedMessages or
 * runWithDescribedError, then reads the outcome from captured(). That store is shared by the whole
 * test program and filled by the sinks installed in its main. The listener there clears it before
 * each test, so the message counts below start from zero.
 */
#include "tests/support/capture.h"

#include "common/errors.h"
#include "toolkit/errorhandling.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct FixedCase {
    const char* name;
    std::function<void()> failure;
    // Passed by every row but shown only for an overflow: the type_mismatch row supplies it too
    // and still expects its own wording.
    QString overflowText;
    QString expected; // empty: no message at all
};

// GoogleTest finds this by argument lookup and prints the row's name instead of the bytes of the
// struct.
void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedMessages : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedMessages, ShowTheMessageOfTheKindAndKeepWhatWasWritten) {
    const FixedCase& c = GetParam();
    // Without this flag the sink in main would itself fail the test for the two rows whose failure
    // is only noted.
    captured().silentFailuresExpected = true;
    QString written;
    const bool completed = runWithFixedMessages(
        nullptr,
        [&] {
            written = QStringLiteral("avant");
            c.failure();
            // Not reached, because the throw leaves the routine first; "avant" surviving below
            // shows that earlier writes are not rolled back.
            written = QStringLiteral("après");
        },
        c.overflowText);
    EXPECT_FALSE(completed);
    EXPECT_EQ(written, QStringLiteral("avant"));
    if (c.expected.isEmpty()) {
        // Nothing shown, but the failure reaches the sink instead of vanishing.
        EXPECT_TRUE(captured().messages.empty());
        EXPECT_EQ(captured().silentFailures.size(), 1);
        return;
    }
    EXPECT_TRUE(captured().silentFailures.isEmpty());
    // An ASSERT, since indexing an empty vector on the next lines would be undefined.
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(captured().messages[0].text, c.expected);
    EXPECT_EQ(captured().messages[0].title, QStringLiteral("Mathivo"));
    EXPECT_EQ(captured().messages[0].icon, MessageIcon::None);
}

// The two overflow rows throw the same error and differ only in the text passed in, which shows
// that the wording comes from the caller. The last row throws a standard exception, which must be
// caught and noted like the rest rather than escape.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FixedMessages,
    ::testing::Values(
        FixedCase{"type_mismatch", [] { throw TypeMismatchError(); }, kOverflowMessage,
                  QStringLiteral("Vérifier le contenu de vos cases")},
        FixedCase{"overflow", [] { throw OverflowError(); }, kOverflowMessage,
                  QStringLiteral("Nombres trop longs")},
        FixedCase{"overflow_long_wording", [] { throw OverflowError(); }, kOverflowMessageLong,
                  QStringLiteral("Nombres trop longss")},
        FixedCase{"other_kind", [] { throw OtherError(kDivisionByZero); }, kOverflowMessage, {}},
        FixedCase{
            "foreign_failure", [] { throw std::out_of_range("index"); }, kOverflowMessage, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedMessagesRun, CompletedRoutineShowsNothing) {
    EXPECT_TRUE(runWithFixedMessages(nullptr, [] {}));
    EXPECT_TRUE(captured().messages.empty());
}

TEST(DescribedError, ShowsTheDescriptionAfterTwoLineBreaks) {
    EXPECT_FALSE(runWithDescribedError(
        nullptr, [] { throw OtherError(QStringLiteral("Division par zéro")); }));
    ASSERT_EQ(captured().messages.size(), 1u);
    const Message& m = captured().messages[0];
    EXPECT_EQ(m.text, QStringLiteral("Vérifier votre calcul\r\n\r\nDivision par zéro"));
    EXPECT_EQ(m.title, QStringLiteral("Error"));
    EXPECT_EQ(m.icon, MessageIcon::Information);
}

TEST(DescribedError, VariantsChangeTheFirstLineAndTheTitle) {
    runWithDescribedError(
        nullptr, [] { throw OverflowError(QStringLiteral("Dépassement de capacité")); },
        QStringLiteral("Vérifier vos données"), QStringLiteral("Erreur"));
    // Leaves out the title, so the second message falls back to "Error" while the first keeps
    // "Erreur"; both stay captured, in call order.
    runWithDescribedError(
        nullptr, [] { throw TypeMismatchError(QStringLiteral("Type incompatible")); },
        QStringLiteral("Vérifier votre case"));
    ASSERT_EQ(captured().messages.size(), 2u);
    EXPECT_EQ(captured().messages[0].text,
              QStringLiteral("Vérifier vos données\r\n\r\nDépassement de capacité"));
    EXPECT_EQ(captured().messages[0].title, QStringLiteral("Erreur"));
    EXPECT_EQ(captured().messages[1].text,
              QStringLiteral("Vérifier votre case\r\n\r\nType incompatible"));
    EXPECT_EQ(captured().messages[1].title, QStringLiteral("Error"));
}

TEST(MessageBox, TitleDefaultsToTheProgramName) {
    showMessage(QStringLiteral("Bonjour"), QString());
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(captured().messages[0].title, QStringLiteral("Mathivo"));
}

} // namespace
