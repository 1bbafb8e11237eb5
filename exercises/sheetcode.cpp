#include "exercises/sheetcode.h"

#include "common/excerpt.h"
#include "exercises/draws.h"
#include "exercises/exercisecode.h"

#include <bit>

namespace Exercises {

namespace {

constexpr uint32_t kBase = sizeof(kCodeAlphabet) - 1;
static_assert(kBase == 31, "a prime base: every weighted change of one character shows");

// The payload is one whole number in mixed radix, from its lowest digit: the versions, the
// seed, the windows that ask questions (one bit a window: a window added later keeps the old
// codes), then one digit a window for its number of questions and its level.
constexpr uint32_t kWindowBits = uint32_t(kCodeWindows);
constexpr uint32_t kWindowMasks = 1u << kWindowBits;
constexpr uint32_t kWindowChoices = uint32_t(kMostQuestionsPerWindow) * kLevelCount;

// A whole number as its digits in base 31, the lowest first.
using Digits = std::vector<uint32_t>;

void multiplyAdd(Digits& n, uint32_t radix, uint32_t add) {
    uint64_t carry = add;
    for (uint32_t& d : n) {
        const uint64_t v = uint64_t(d) * radix + carry;
        d = uint32_t(v % kBase);
        carry = v / kBase;
    }
    while (carry != 0) {
        n.push_back(uint32_t(carry % kBase));
        carry /= kBase;
    }
}

uint32_t divideBy(Digits& n, uint32_t radix) {
    uint64_t remainder = 0;
    for (size_t i = n.size(); i-- > 0;) {
        const uint64_t v = remainder * kBase + n[i];
        n[i] = uint32_t(v / radix);
        remainder = v % radix;
    }
    while (!n.empty() && n.back() == 0)
        n.pop_back();
    return uint32_t(remainder);
}

// The payload's length for a sheet of that many windows: the digits of its largest payload.
int payloadLength(int windows) {
    Digits largest;
    for (int i = 0; i < windows; ++i)
        multiplyAdd(largest, kWindowChoices, kWindowChoices - 1);
    multiplyAdd(largest, kWindowMasks, kWindowMasks - 1);
    multiplyAdd(largest, kSheetSeeds, kSheetSeeds - 1);
    multiplyAdd(largest, kMostVersions, kMostVersions - 1);
    return int(largest.size());
}

// The check character makes sum((i + 1) × value of character i) a multiple of 31; the weights
// are different and below 31 (a code has at most 31 - 1 characters), so one changed character,
// or two exchanged, break it.
uint32_t weightedSum(const Digits& values) {
    uint32_t sum = 0;
    for (size_t i = 0; i < values.size(); ++i)
        sum = (sum + uint32_t(i + 1) * values[i]) % kBase;
    return sum;
}
uint32_t inverse(uint32_t weight) {
    for (uint32_t x = 1; x < kBase; ++x)
        if (weight * x % kBase == 1)
            return x;
    return 0;
}
static_assert(kCodeWindows + 8 < 31, "the weights of a longest code stay below 31");

int valueOf(QChar c) {
    for (uint32_t v = 0; v < kBase; ++v)
        if (c == QLatin1Char(kCodeAlphabet[v]))
            return int(v);
    return -1;
}

bool isLookAlike(QChar c) {
    return c == u'0' || c == u'O' || c == u'1' || c == u'I' || c == u'L';
}

QString notASheetCode(const QString& typed, const QString& reason) {
    return QStringLiteral("« %1 » n'est pas un code de feuille : %2").arg(excerpt(typed), reason);
}

QString unknownSheetMessage(const QString& code) {
    return QStringLiteral("Le code %1 ne correspond à aucune feuille de cette version de Mathivo.")
        .arg(code);
}

} // namespace

QString sheetCodeOf(const SheetId& id) {
    Digits payload;
    uint32_t mask = 0;
    for (auto w = id.windows.rbegin(); w != id.windows.rend(); ++w) {
        multiplyAdd(payload, kWindowChoices,
                    uint32_t(w->questions - 1) * kLevelCount + uint32_t(w->level));
        mask |= 1u << w->window;
    }
    multiplyAdd(payload, kWindowMasks, mask);
    multiplyAdd(payload, kSheetSeeds, id.seed);
    multiplyAdd(payload, kMostVersions, uint32_t(id.versions - 1));
    payload.resize(size_t(payloadLength(int(id.windows.size()))), 0);
    // The highest digit first, as numbers are written.
    Digits values(payload.rbegin(), payload.rend());
    const uint32_t last = uint32_t(values.size() + 1);
    values.push_back((kBase - weightedSum(values)) * inverse(last) % kBase);
    QString code;
    for (uint32_t v : values)
        code += QLatin1Char(kCodeAlphabet[v]);
    return code;
}

namespace {

// The code in the text (typed, for the messages), without a version letter.
SheetCodeReading readCodeIn(const QString& typed, const QString& text) {
    QString code;
    for (QChar c : text)
        if (!c.isSpace() && c != u'-')
            code += c;
    if (code.isEmpty())
        return {std::nullopt, std::nullopt,
                QStringLiteral("Aucun code n'a été tapé : le code d'une feuille est imprimé au bas "
                               "de chacune de ses pages.")};
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (isLookAlike(c))
            return {std::nullopt, std::nullopt,
                    notASheetCode(typed, QStringLiteral("un code n'a jamais de 0 ni de 1, ni de "
                                                        "lettre I, L ou O."))};
        if (valueOf(c) < 0)
            return {std::nullopt, std::nullopt,
                    notASheetCode(typed, QStringLiteral("le caractère « %1 » n'est pas un "
                                                        "caractère de code.")
                                             .arg(excerpt(characterAt(code, i))))};
    }
    const QString tooShort = notASheetCode(
        typed, QStringLiteral("le code d'une feuille a au moins %1 caractères, chiffres et "
                              "lettres.")
                   .arg(payloadLength(1) + 1));
    if (code.size() < payloadLength(1) + 1)
        return {std::nullopt, std::nullopt, tooShort};
    if (code.size() > payloadLength(kCodeWindows) + 1)
        return {std::nullopt, std::nullopt,
                notASheetCode(typed, QStringLiteral("le code d'une feuille a au plus %1 "
                                                    "caractères.")
                                         .arg(payloadLength(kCodeWindows) + 1))};

    Digits values;
    for (QChar c : code)
        values.push_back(uint32_t(valueOf(c)));
    if (weightedSum(values) != 0)
        return {std::nullopt, std::nullopt,
                QStringLiteral("Le code %1 n'existe pas : un caractère a sans doute été mal "
                               "recopié.")
                    .arg(code)};
    Digits payload(values.rbegin() + 1, values.rend());
    while (!payload.empty() && payload.back() == 0)
        payload.pop_back();
    SheetId id;
    id.versions = int(divideBy(payload, kMostVersions)) + 1;
    id.seed = divideBy(payload, kSheetSeeds);
    const uint32_t mask = divideBy(payload, kWindowMasks);
    for (int w = 0; w < kCodeWindows; ++w) {
        if (!(mask & (1u << w)))
            continue;
        const uint32_t choice = divideBy(payload, kWindowChoices);
        id.windows.push_back({w, int(choice / kLevelCount) + 1, Level(choice % kLevelCount)});
    }
    // What is left over, a length that is not the windows', a window this version of the
    // program does not have: no code it gives out.
    if (mask == 0 || !payload.empty() || code.size() != payloadLength(std::popcount(mask)) + 1 ||
        id.windows.back().window >= int(exerciseWindows().size()))
        return {std::nullopt, std::nullopt, unknownSheetMessage(code)};
    return {std::move(id), std::nullopt, QString()};
}

} // namespace

SheetCodeReading readSheetCode(const QString& typed) {
    const QString text = typed.trimmed().toUpper();
    // A version letter from a page footer, "3QX9MT7KB-A"; where the text without it is no code,
    // the letter was the code's own last character after a hyphen the teacher typed.
    const qsizetype hyphen = text.lastIndexOf(u'-');
    if (hyphen > 0 && text.mid(hyphen + 1).trimmed().size() == 1) {
        const QChar letter = text.mid(hyphen + 1).trimmed()[0];
        if (letter >= u'A' && letter < QChar(u'A' + kMostVersions)) {
            SheetCodeReading reading = readCodeIn(typed, text.left(hyphen));
            if (reading.id) {
                reading.version = letter.unicode() - u'A';
                return reading;
            }
        }
    }
    return readCodeIn(typed, text);
}

QChar versionLetter(int version) {
    return QChar(u'A' + version);
}

QString sheetFooter(const QString& code, int version, int page, int pages) {
    return QStringLiteral("Feuille %1-%2, page %3/%4")
        .arg(code, QString(versionLetter(version)))
        .arg(page)
        .arg(pages);
}

} // namespace Exercises
