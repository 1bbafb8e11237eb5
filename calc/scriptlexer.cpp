/*
 * Cuts script text into tokens in one pass from left to right, each with its line and column for
 * error messages. Spaces, comments and line continuations leave no token, while line breaks and
 * colons leave one that ends a statement. Numbers are converted here, so a literal too large for a
 * double already fails at this stage. Keywords are not told apart from names; that is left to the
 * parser.
 */
#include "calc/scriptlexer.h"

#include "calc/scripterror.h"
#include "common/excerpt.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

bool isDigit(QChar c) {
    // Only ASCII digits count; QChar::isDigit would also accept the digits of other scripts, which
    // from_chars cannot read.
    return c >= u'0' && c <= u'9';
}
bool isNameStart(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool isNameChar(QChar c) {
    return isNameStart(c) || isDigit(c) || c == u'_';
}

// Whether a number literal (digits, an optional point, an optional exponent) is below 1: its
// leading digit stands below the units once the exponent is applied.
bool isBelowOne(const std::string& literal) {
    // In 0.05e1 the leading digit stands at -2 and the exponent brings it to -1, so the value is
    // below 1; in 1e400 it ends at 400, far above.
    const size_t e = literal.find_first_of("eE");
    const std::string mantissa = literal.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t lead = mantissa.find_first_not_of("0.");
    if (lead == std::string::npos)
        return true;
    // Position of the leading digit: 0 for the units, -1 for the tenths.
    int64_t order = lead < point ? int64_t(point - lead) - 1 : -int64_t(lead - point);
    if (e != std::string::npos) {
        int64_t exponent = 0;
        // Digits are no longer added once the exponent has reached 2^40, so a very long exponent
        // cannot overflow int64_t.
        for (size_t i = e + 1; i < literal.size(); ++i)
            if (literal[i] >= '0' && literal[i] <= '9' && exponent < (int64_t(1) << 40))
                exponent = exponent * 10 + (literal[i] - '0');
        order += literal.find('-', e) != std::string::npos ? -exponent : exponent;
    }
    return order < 0;
}

} // namespace

std::vector<ScriptToken> tokenizeScript(const QString& code) {
    std::vector<ScriptToken> tokens;
    int line = 1;
    qsizetype lineStart = 0;
    qsizetype i = 0;
    const qsizetype n = code.size();
    auto column = [&](qsizetype at) { return int(at - lineStart) + 1; };
    auto push = [&](ScriptToken::Kind kind, const QString& text, qsizetype at, double value = 0) {
        tokens.push_back({kind, text, value, column(at), line});
    };

    while (i < n) {
        const QChar c = code[i];
        if (c == u' ' || c == u'\t') {
            ++i;
        } else if (c == u'\r' || c == u'\n' || c == u':') {
            if (c == u'\r' && i + 1 < n && code[i + 1] == u'\n')
                ++i;
            // Pushed before the line number advances, so the token belongs to the line it ends. CR
            // LF makes one token, and a colon ends a statement without starting a new line.
            push(ScriptToken::Kind::EndOfLine, QString(), i);
            ++i;
            if (c != u':') {
                ++line;
                lineStart = i;
            }
        } else if (c == u'\'') { // comment to the end of the line
            // The line break itself is left for the next pass, which turns it into a token.
            while (i < n && code[i] != u'\n' && code[i] != u'\r')
                ++i;
        } else if (c == u'_' && (i + 1 == n || code[i + 1] == u'\r' || code[i + 1] == u'\n')) {
            // line continuation
            ++i;
            if (i < n && code[i] == u'\r')
                ++i;
            if (i < n && code[i] == u'\n')
                ++i;
            ++line;
            lineStart = i;
        } else if (isDigit(c) || (c == u'.' && i + 1 < n && isDigit(code[i + 1]))) {
            const qsizetype start = i;
            while (i < n && isDigit(code[i]))
                ++i;
            if (i < n && code[i] == u'.') {
                ++i;
                while (i < n && isDigit(code[i]))
                    ++i;
            }
            if (i < n && (code[i] == u'e' || code[i] == u'E')) {
                qsizetype j = i + 1;
                if (j < n && (code[j] == u'+' || code[j] == u'-'))
                    ++j;
                // An e without digits after it is not an exponent: 2e3 is one number, but 2e is
                // the number 2 followed by the name e.
                if (j < n && isDigit(code[j])) {
                    while (j < n && isDigit(code[j]))
                        ++j;
                    i = j;
                }
            }
            const std::string literal = code.mid(start, i - start).toStdString();
            double value = 0;
            // from_chars ignores the locale, so the point is the decimal separator under French
            // settings too. It reports too small and too large with the same error and leaves
            // value unchanged, hence the test below.
            const auto r = std::from_chars(literal.data(), literal.data() + literal.size(), value);
            if (r.ec == std::errc::result_out_of_range) {
                // Too small reads as zero, however it is written; too large is an overflow,
                // as a computation would be.
                if (!isBelowOne(literal))
                    throw ScriptErrors::overflow();
                value = 0;
            }
            push(ScriptToken::Kind::Number, QString::fromStdString(literal), start, value);
        } else if (isNameStart(c)) {
            const qsizetype start = i;
            while (i < n && isNameChar(code[i]))
                ++i;
            push(ScriptToken::Kind::Name, code.mid(start, i - start).toLower(), start);
        } else if (c == u'"') {
            const qsizetype start = i++;
            QString text;
            while (true) {
                if (i >= n || code[i] == u'\n' || code[i] == u'\r')
                    throw ScriptErrors::syntax(QStringLiteral("guillemet fermant manquant"), line,
                                               column(start));
                if (code[i] == u'"') {
                    // A doubled quote stands for one quote within the text: "a""b" holds a"b.
                    if (i + 1 < n && code[i + 1] == u'"') {
                        text += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += code[i++];
            }
            push(ScriptToken::Kind::String, text, start);
        } else {
            static const QString twoChar[] = {QStringLiteral("<="), QStringLiteral(">="),
                                              QStringLiteral("<>")};
            bool matched = false;
            // Tried before the single characters, or <= would be read as < followed by =.
            for (const QString& op : twoChar)
                if (code.mid(i, 2) == op) {
                    push(ScriptToken::Kind::Operator, op, i);
                    i += 2;
                    matched = true;
                    break;
                }
            if (matched)
                continue;
            if (QStringLiteral("+-*/^()=<>,.&\\").contains(c)) {
                push(ScriptToken::Kind::Operator, QString(c), i);
                ++i;
                continue;
            }
            throw ScriptErrors::syntax(
                QStringLiteral("caractère inattendu « %1 »").arg(characterAt(code, i)), line,
                column(i));
        }
    }
    // The parser relies on this last token: it stops there and never reads past it.
    push(ScriptToken::Kind::End, QString(), n);
    return tokens;
}
