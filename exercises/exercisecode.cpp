/*
 * Converts an exercise's window, level and draw into a five-character code and back. codeOf packs
 * the three into one number, scrambles it, writes it in base 31 and appends a check character;
 * readCode undoes these steps in the opposite order once the text has passed its checks. Both
 * sides share the constants at the top, so changing one of them changes the meaning of codes
 * already given out.
 */
#include "exercises/exercisecode.h"

#include "common/excerpt.h"

namespace Exercises {

namespace {

constexpr uint32_t kBase = sizeof(kCodeAlphabet) - 1;
static_assert(kBase == 31, "a prime base: every weighted change of one character shows");
constexpr uint32_t kPayloadCodes = kBase * kBase * kBase * kBase;
static_assert(uint64_t(kCodeWindows) * kLevelCount * kDrawsPerLevel <= kPayloadCodes);

// Neighbouring draws get codes that look unrelated: the payload is multiplied by a number
// prime to the base and shifted, then each character but the last has the one after it added,
// from the end; reading undoes both.
constexpr uint32_t kSpread = 517738; // its characters 17, 11, 23, 7
constexpr uint32_t kShift = 271828;
// Extended Euclid: at each step t × a and r are equal modulo m, so when the remainder reaches 0, r
// is the common divisor 1 and t the inverse. For a = 5 and m = 31, t ends at -6, and adding m
// gives 25.
constexpr uint32_t inverseModulo(uint32_t a, uint32_t m) {
    int64_t t = 0, newT = 1, r = m, newR = a;
    while (newR != 0) {
        const int64_t q = r / newR;
        const int64_t nextT = t - q * newT, nextR = r - q * newR;
        t = newT;
        newT = nextT;
        r = newR;
        newR = nextR;
    }
    return uint32_t(t < 0 ? t + m : t);
}
constexpr uint32_t kSpreadInverse = inverseModulo(kSpread, kPayloadCodes);
static_assert(uint64_t(kSpread) * kSpreadInverse % kPayloadCodes == 1);

// The check character makes sum((i + 1) × value of character i) a multiple of 31; the weights
// 1 to 5 are different and below 31, so one changed character, or two exchanged, break it.
constexpr uint32_t kInverseOfLastWeight = 25; // 5 × 25 = 125 = 4 × 31 + 1
constexpr int kPayloadLength = kCodeLength - 1;

int valueOf(QChar c) {
    for (uint32_t v = 0; v < kBase; ++v)
        if (c == QLatin1Char(kCodeAlphabet[v]))
            return int(v);
    return -1;
}

// The count lets codeOf sum the first four characters before the check character exists, and
// readCode sum all five.
uint32_t weightedSum(const int (&values)[kCodeLength], int count) {
    uint32_t sum = 0;
    for (int i = 0; i < count; ++i)
        sum += uint32_t(i + 1) * uint32_t(values[i]);
    return sum % kBase;
}

bool isLookAlike(QChar c) {
    return c == u'0' || c == u'O' || c == u'1' || c == u'I' || c == u'L';
}

QString notACode(const QString& typed, const QString& reason) {
    return QStringLiteral("« %1 » n'est pas un code d'exercice : %2").arg(excerpt(typed), reason);
}

} // namespace

QString codeOf(const ExerciseId& id) {
    // Window 2, level 1, draw 5 give (2 × 3 + 1) × 19240 + 5 = 134685. The highest payload is 48 ×
    // 19240 - 1 = 923519, just under 31^4 = 923521.
    const uint32_t payload =
        (uint32_t(id.window) * kLevelCount + uint32_t(id.level)) * kDrawsPerLevel + id.draw;
    // The product can pass 32 bits, hence the 64-bit multiplication before the remainder.
    uint32_t spread = uint32_t((uint64_t(payload) * kSpread + kShift) % kPayloadCodes);
    int values[kCodeLength] = {};
    for (int i = kPayloadLength - 1; i >= 0; --i) {
        values[i] = int(spread % kBase);
        spread /= kBase;
    }
    // Going from the end, the character added is already a final one, the same that readCode sees
    // and subtracts.
    for (int i = kPayloadLength - 2; i >= 0; --i)
        values[i] = (values[i] + values[i + 1]) % int(kBase);
    // With a sum of 1 the check value is 30 × 25 mod 31 = 6, and 1 + 5 × 6 = 31. With a sum of 0
    // it is 0.
    values[kCodeLength - 1] =
        int((kBase - weightedSum(values, kCodeLength - 1)) * kInverseOfLastWeight % kBase);
    QString code;
    for (int v : values)
        code += QLatin1Char(kCodeAlphabet[v]);
    return code;
}

CodeReading readCode(const QString& typed) {
    QString code;
    for (QChar c : typed)
        if (!c.isSpace() && c != u'-')
            code += c.toUpper();
    if (code.isEmpty())
        return {std::nullopt,
                QStringLiteral("Aucun code n'a été tapé : un code d'exercice a %1 caractères.")
                    .arg(kCodeLength)};
    // Characters are examined before the length, so that a wrong one is named to the pupil even in
    // a text that is too short or too long.
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (isLookAlike(c))
            return {std::nullopt,
                    notACode(typed, QStringLiteral("un code n'a jamais de 0 ni de 1, ni de lettre "
                                                   "I, L ou O."))};
        if (valueOf(c) < 0)
            return {std::nullopt,
                    notACode(typed, QStringLiteral("le caractère « %1 » n'est pas un caractère "
                                                   "de code.")
                                        .arg(excerpt(characterAt(code, i))))};
    }
    if (code.size() != kCodeLength)
        return {std::nullopt,
                notACode(typed, QStringLiteral("un code a %1 caractères, chiffres et lettres.")
                                    .arg(kCodeLength))};

    int values[kCodeLength];
    for (int i = 0; i < kCodeLength; ++i)
        values[i] = valueOf(code[i]);
    if (weightedSum(values, kCodeLength) != 0)
        return {std::nullopt,
                QStringLiteral("Le code %1 n'existe pas : un caractère a sans doute été mal "
                               "recopié.")
                    .arg(code)};
    uint32_t spread = 0;
    for (int i = 0; i < kPayloadLength; ++i) {
        // The last payload character had nothing added. Adding the base keeps the difference from
        // going negative before the remainder.
        const int next = i + 1 < kPayloadLength ? values[i + 1] : 0;
        spread = spread * kBase + uint32_t((values[i] - next + int(kBase)) % int(kBase));
    }
    // The modulus is added before the shift is taken off, since an unsigned subtraction below zero
    // would wrap.
    const uint32_t payload = uint32_t(uint64_t((spread + kPayloadCodes - kShift) % kPayloadCodes) *
                                      kSpreadInverse % kPayloadCodes);
    const uint32_t group = payload / kDrawsPerLevel;
    // Four characters hold slightly more values than there are exercises, so a payload of 923520
    // gives group 48, which names no window.
    if (group >= uint32_t(kCodeWindows) * kLevelCount)
        return {std::nullopt, unknownExerciseMessage(code)};
    return {
        ExerciseId{int(group / kLevelCount), Level(group % kLevelCount), payload % kDrawsPerLevel},
        QString()};
}

QString unknownExerciseMessage(const QString& code) {
    return QStringLiteral("Le code %1 ne correspond à aucun exercice de cette version de Mathivo.")
        .arg(code);
}

} // namespace Exercises
