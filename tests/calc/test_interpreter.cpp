/*
 * Evaluates calculator expressions and script definitions from text and checks the displayed
 * result or the French error message. The Calculator tests go through the whole path: the
 * definitions file is read from the data folder, the expression is evaluated and the value is
 * formatted with a decimal comma. The ScriptEngine tests skip that file and load their own
 * functions with addCode before calling eval. Failures arrive as MathError from either path, and
 * the tests compare its description. The data folder is shared state, so the fixture sets it
 * before each test and resets it afterwards.
 */
#include "calc/prelude.h"
#include "calc/scriptengine.h"
#include "common/datafolder.h"
#include "tests/support/currentfolder.h"
#include "tests/support/failure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Every evaluation reads factoriel.txt from the program's data folder, whatever the current
// folder: the tests run in an empty one.
class Calculator : public ::testing::Test {
protected:
    void SetUp() override { setDataFolder(QStringLiteral(MATHIVO_DATA_DIR)); }
    // Some tests point the data folder at a temporary folder of their own; resetting it here keeps
    // that path from outliving the test.
    void TearDown() override { setDataFolder(QString()); }

    // A MathError is not caught here, so an expression that fails unexpectedly fails its test
    // instead of giving a text to compare.
    static QString shown(const char* expression) {
        return evaluateCalculatorExpression(QString::fromUtf8(expression));
    }
    // The description of the failure, empty when the expression has a value.
    static QString failure(const QString& expression) {
        try {
            evaluateCalculatorExpression(expression);
        } catch (const MathError& e) {
            return e.description();
        }
        return QString();
    }

    // Must stay declared before inElsewhere, which takes its path: members are built in this order
    // and destroyed in reverse, so the folder still exists while inElsewhere is torn down.
    QTemporaryDir elsewhere;
    ScopedCurrentFolder inElsewhere{elsewhere.path()};
};

struct Row {
    const char* expression;
    const char* shown;
};

TEST_F(Calculator, OperatorsPrecedenceAndNumbers) {
    // Powers bind tighter than a leading minus, so -2^2 is -(2^2) = -4, and they group from the
    // left: 2^3^2 is 8^2 = 64, not 2^9 = 512. Input takes a decimal point while output has a
    // comma. Results are cut to twelve decimals at most, which is why 1E-13 shows as 0.
    const std::vector<Row> rows = {
        {"2+3", "5"},
        {"7/2", "3,5"},
        {"-2^2", "-4"},
        {"2^3^2", "64"},
        {"2^-1", "0,5"},
        {"-2^-2", "-0,25"},
        {"2*3+4*5", "26"},
        {"2+3*4^2", "50"},
        {"(2+3)*4", "20"},
        {"10-4-3", "3"},
        {"100/10/5", "2"},
        {"1/3", "0,333333333333"},
        {"2^0.5", "1,414213562373"},
        {".5+1.", "1,5"},
        {"1.5E+20*2", "3E+20"},
        {"2.5e-3", "0,0025"},
        {"--3", "3"},
        {"+4", "4"},
        {"5^2", "25"},
        {"1E-13", "0"},
        {"123456789*1000000000", "1,23456789E+17"},
        {"1E-324+1", "1"},
        // Comparisons are -1 when true, 0 when false; equal values meet both bounds.
        {"2<=2", "-1"},
        {"3>=3", "-1"},
        {"2<2", "0"},
        {"2>=3", "0"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(shown(r.expression), QString::fromUtf8(r.shown)) << r.expression;
}

TEST_F(Calculator, ALiteralBelowTheSmallestDoubleIsZeroHoweverWritten) {
    // After 323 zeros the digit 1 stands for 10^-324, less than half the smallest positive double,
    // so it rounds to 0. The last spelling is 10^400 scaled by E-800, or 10^-400: its digits alone
    // would overflow, so the exponent has to be taken into account first.
    const QString zeros(323, u'0');
    for (const QString& tiny : {QStringLiteral("0.") + zeros + u'1', u'.' + zeros + u'1',
                                QStringLiteral("0.") + zeros + QStringLiteral("1E-5"),
                                QStringLiteral("1") + QString(400, u'0') + QStringLiteral("E-800")})
        EXPECT_EQ(evaluateCalculatorExpression(tiny + QStringLiteral("+1")), QStringLiteral("1"))
            << tiny.size();
    // The same digits made large stay an overflow.
    EXPECT_TRUE(failure(QStringLiteral("1") + QString(400, u'0'))
                    .contains(QStringLiteral("Dépassement de capacité")));
    // The tiny digits do not decide alone either: 10^-324 times 10^700 is 10^376, beyond the
    // largest double of about 1.8E+308.
    EXPECT_TRUE(failure(QStringLiteral("0.") + zeros + QStringLiteral("1E+700"))
                    .contains(QStringLiteral("Dépassement de capacité")));
}

TEST_F(Calculator, EveryPreludeFunctionAtAKnownPoint) {
    // Names are matched whatever their case, as the three spellings of pi show. Trailing zeros are
    // dropped after rounding: phi is 1.618033988750 to twelve decimals and shows as 1,61803398875.
    // Large values switch to an exponent, as fact(20) does. The factorial of 170 is the largest
    // that fits a double; the failure table below takes 171.
    const std::vector<Row> rows = {
        {"pi", "3,14159265359"},
        {"PI", "3,14159265359"},
        {"Pi", "3,14159265359"},
        {"e", "2,718281828459"},
        {"phi", "1,61803398875"},
        {"Logdix(1000)", "3"},
        {"Ln(e)", "1"},
        {"cdr(180)", "3,14159265359"},
        {"crd(Pi)", "180"},
        {"Sind(30)", "0,5"},
        {"Cosd(90)", "0"},
        {"Tand(45)", "1"},
        {"Secd(60)", "2"},
        {"CoTand(45)", "1"},
        {"CoSecd(30)", "2"},
        {"Sin(Pi/2)", "1"},
        {"COS(0)", "1"},
        {"Tan(0)", "0"},
        {"Sec(0)", "1"},
        {"CoTan(Pi/4)", "1"},
        {"CoSec(Pi/2)", "1"},
        {"ArcTan(1)", "0,785398163397"},
        {"ArcTand(1)", "45"},
        {"CosH(0)", "1"},
        {"SinH(0)", "0"},
        {"TanH(0)", "0"},
        {"SecH(1)", "0,648054273664"},
        {"CoSecH(1)", "0,850918128239"},
        {"CotanH(1)", "1,313035285499"},
        {"ArcCosH(1)", "0"},
        {"ArcSinH(0)", "0"},
        {"ArcTanH(0.5)", "0,549306144334"},
        {"ArcSecH(1)", "0"},
        {"ArcCotanH(2)", "0,549306144334"},
        {"ArcCoSecH(1)", "0,88137358702"},
        {"Sqr(16)", "4"},
        {"Abs(-3)", "3"},
        {"Sgn(-2)", "-1"},
        {"Exp(1)", "2,718281828459"},
        {"Atn(1)*4", "3,14159265359"},
        {"fact(0)", "1"},
        {"fact(5)", "120"},
        {"FACT(20)", "2,43290200817664E+18"},
        {"fact(170)", "7,25741561530799E+306"},
        {"Sind(30)+2^3^2", "64,5"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(shown(r.expression), QString::fromUtf8(r.shown)) << r.expression;
}

// Int is the greatest whole number not above its value, below zero too; Fix cuts towards zero.
TEST_F(Calculator, IntIsTheFloorOnEitherSideOfZero) {
    // The sign in front of a call applies after it: -Int(2.5) is -(2) = -2, while Int(-2.5) is -3.
    // Int(-1E-20) must give -1, so a tiny negative value may not be rounded to 0 before the floor
    // is taken.
    const std::vector<Row> rows = {
        {"Int(2.7)", "2"},     {"Int(-2.5)", "-3"},   {"Int(-2.7)", "-3"}, {"Int(-3)", "-3"},
        {"Int(-0.001)", "-1"}, {"Int(-1E-20)", "-1"}, {"Int(-7/2)", "-4"}, {"-Int(2.5)", "-2"},
        {"Fix(-2.5)", "-2"},   {"Fix(2.5)", "2"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(shown(r.expression), QString::fromUtf8(r.shown)) << r.expression;
}

// The constants at full precision and the principal values of the inverse functions.
TEST_F(Calculator, ConstantsAtFullPrecisionAndPrincipalValuesOfTheInverses) {
    // At 1 and -1 an arcsine or arccosine written as an arctangent divides by Sqr(1 - x * x) = 0,
    // so these ends need a case of their own. The reciprocal functions follow from the plain ones:
    // ArcSec(2) is the arccosine of 1/2, which is Pi/3 or 1,047197551197.
    const std::vector<Row> rows = {
        {"Sind(180)", "0"},
        {"ArcCosd(0.5)", "60"},
        {"ArcSind(1)", "90"},
        {"ArcSind(-1)", "-90"},
        {"ArcSin(1)", "1,570796326795"},
        {"ArcCos(1)", "0"},
        {"ArcCos(-1)", "3,14159265359"},
        {"ArcCoTan(1)", "0,785398163397"},
        {"ArcSec(2)", "1,047197551197"},
        {"ArcCoSec(2)", "0,523598775598"},
        {"ArcSecd(2)", "60"},
        {"ArcCoTand(1)", "45"},
        {"ArcCoSecd(2)", "30"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(shown(r.expression), QString::fromUtf8(r.shown)) << r.expression;
}

TEST_F(Calculator, FailuresHaveAFrenchDescription) {
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"10/0", "Division par zéro"},
        {"0/0", "Division par zéro"},
        {"0^-1", "Division par zéro"},
        {"Sqr(-1)", "Argument incorrect"},
        {"Log(0)", "Argument incorrect"},
        {"ArcSin(2)", "Argument incorrect"},
        {"(-8)^(1/3)", "Argument incorrect"},
        {"Exp(1000)", "Dépassement de capacité"},
        {"10^400", "Dépassement de capacité"},
        {"1E999", "Dépassement de capacité"},
        {"fact(171)", "Dépassement de capacité"},
        {"fact(100000)", "Dépassement de capacité"},
        {"fact(-1)", "La factorielle n'est définie que pour un nombre entier positif ou nul"},
        {"fact(2.5)", "La factorielle n'est définie que pour un nombre entier positif ou nul"},
        {"x+1", "Nom inconnu : « x »"},
        {"Sqr(1,2)", "Nombre d'arguments incorrect"},
        {"", "expression vide"},
        {"   ", "expression vide"},
        {"(1+2", "(ligne 1, position 5) : parenthèse fermante manquante"},
        {"1+2)", "(ligne 1, position 4) : parenthèse fermante en trop"},
        {"5^2Sqr(3)", "(ligne 1, position 4) : opérateur attendu avant « sqr »"},
        {"2+*3", "(ligne 1, position 3) : valeur attendue au lieu de *"},
        {"2+", "expression incomplète"},
        {"3 # 4", "(ligne 1, position 3) : caractère inattendu « # »"},
        {"3 \U0001F600 4", "(ligne 1, position 3) : caractère inattendu « \U0001F600 »"},
        {"2^63\\1", "Dépassement de capacité"},
        {"-2^63\\-1", "Dépassement de capacité"},
    };
    for (const auto& [expression, description] : rows) {
        const QString got = failure(QString::fromUtf8(expression));
        // Only part of the description is compared, since it may carry more text around it. An
        // expression that wrongly has a value leaves an empty text here and fails too.
        EXPECT_TRUE(got.contains(QString::fromUtf8(description)))
            << expression << " gave: " << got.toStdString();
    }
}

TEST_F(Calculator, MessagesQuoteAtMostFortyCharactersOfAName) {
    // The first name has 32767 characters and is cut to its first 40, the a and 39 x, followed by
    // an ellipsis. The second has exactly 40 and is quoted whole, without one.
    const QString name = QStringLiteral("a") + QString(32766, u'x');
    EXPECT_EQ(failure(name),
              QStringLiteral("Nom inconnu : « a") + QString(39, u'x') + QStringLiteral("… »"));
    EXPECT_EQ(failure(QString(40, u'y')),
              QStringLiteral("Nom inconnu : « ") + QString(40, u'y') + QStringLiteral(" »"));
}

TEST_F(Calculator, NestingIsBoundedAtTheLimit) {
    // The number inside counts as a level too, so 199 pairs of parentheses pass and 200 do not.
    // The unclosed parentheses and the run of minus signs must hit the same limit, before any
    // complaint about a missing parenthesis.
    auto nested = [](int levels) { return QString(levels, u'(') + u'1' + QString(levels, u')'); };
    EXPECT_EQ(evaluateCalculatorExpression(nested(199)), QStringLiteral("1"));
    EXPECT_TRUE(failure(nested(200)).contains(QStringLiteral("trop imbriquée")));
    EXPECT_TRUE(failure(QString(100000, u'(')).contains(QStringLiteral("trop imbriquée")));
    EXPECT_TRUE(failure(QString(5000, u'-') + u'1').contains(QStringLiteral("trop imbriquée")));
    // Long chains make tall trees too.
    auto chain = [](int terms) {
        // Each plus sign takes the sum so far as its left operand, so 1000 terms make a tree 999
        // additions deep without a single parenthesis.
        QStringList ones(terms, QStringLiteral("1"));
        return ones.join(u'+');
    };
    EXPECT_EQ(evaluateCalculatorExpression(chain(1000)), QStringLiteral("1000"));
    // A flat chain has no parentheses to blame: it is too long.
    EXPECT_TRUE(failure(chain(1002))
                    .contains(QStringLiteral(
                        "Expression trop longue : trop de termes ou d'opérations à la suite")));
    // This is a different limit from the one on terms: a single number of 200000 digits nests
    // nothing but exceeds the allowed length.
    EXPECT_TRUE(
        failure(QString(200000, u'1'))
            .contains(QStringLiteral("Expression trop longue : 100000 caractères au plus")));
}

TEST_F(Calculator, MissingDefinitionsFileStopsEveryEvaluation) {
    QTemporaryDir empty;
    setDataFolder(empty.path());
    // 2+3 uses nothing from the definitions file, yet it must fail: the file is read before the
    // expression is evaluated. The kind of the error is checked here and its text below.
    EXPECT_EQ(failureOf([] { evaluateCalculatorExpression(QStringLiteral("2+3")); }),
              ErrorKind::Other);
    EXPECT_TRUE(failure(QStringLiteral("2+3")).contains(QStringLiteral("factoriel.txt")));
}

// A device, a pipe or a folder in place of the definitions reads as a missing file, at once:
// nothing waits for a writer or reads an endless device.
TEST_F(Calculator, DefinitionsThatAreNoRegularFileReadAsMissing) {
    const QString missing =
        QStringLiteral("Le fichier factoriel.txt est introuvable dans le dossier de Mathivo");
    QTemporaryDir folder;
    setDataFolder(folder.path());
    const QString path = folder.filePath(QStringLiteral("factoriel.txt"));
    // Each make puts one kind of object at the path and tells whether it could, so a row that was
    // not set up stops the test instead of passing by accident.
    const struct {
        const char* kind;
        std::function<bool()> make;
    } rows[] = {
        {"symlink to /dev/zero", [&] { return QFile::link(QStringLiteral("/dev/zero"), path); }},
        {"pipe without writer",
         [&] { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"folder", [&] { return QDir(folder.path()).mkdir(QStringLiteral("factoriel.txt")); }},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(row.make()) << row.kind;
        EXPECT_EQ(failure(QStringLiteral("2+3")), missing) << row.kind;
        // Link and pipe go with remove, the folder with rmdir; the call that does not fit fails
        // harmlessly. The name must be free again, or the next row could not create its object.
        // Removing the link leaves its target alone.
        QFile::remove(path);
        QDir(folder.path()).rmdir(QStringLiteral("factoriel.txt"));
    }
}

TEST_F(Calculator, AFaultyDefinitionsFileIsNamedInTheMessage) {
    QTemporaryDir folder;
    setDataFolder(folder.path());
    QFile file(folder.filePath(QStringLiteral("factoriel.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Function fact(n)\n    fact = 1\n");
    // Closing writes out the buffered bytes; the evaluation opens the file by its path and could
    // otherwise find it incomplete.
    file.close();
    EXPECT_EQ(failure(QStringLiteral("2+3")),
              QStringLiteral("Le fichier factoriel.txt de Mathivo est incorrect :\r\n"
                             "Erreur de syntaxe (ligne 3, position 1) : fin de bloc attendue "
                             "(end)"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over 64 KiB. Opening for writing has emptied the file, so the earlier faulty
    // function is gone and only the size can be at fault.
    file.write(QByteArray(64 * 1024 + 1, ' '));
    file.close();
    EXPECT_EQ(failure(QStringLiteral("2+3")),
              QStringLiteral("Le fichier factoriel.txt est trop grand"));
}

// The language as code: statements, recursion and loops, within bounds.
TEST(ScriptEngine, DefinitionsStatementsAndLimits) {
    ScriptEngine engine;
    // A function returns what was last assigned to its own name. Premier relies on Exit For
    // keeping the counter: for 13 the loop stops at i = 13, so i = n is true (-1); for 15 it stops
    // at 3, so the result is 0. Rec has no end to its recursion, and the zero step of Boucle never
    // takes i past 2.
    engine.addCode(QStringLiteral(
        "Const deux = 2, trois = 3\n"
        "Function Carre(X)\n"
        "  Carre = X * X\n"
        "End Function\n"
        "Function Signe(X)\n"
        "  If X > 0 Then\n"
        "    Signe = 1\n"
        "  ElseIf X = 0 Then\n"
        "    Signe = 0\n"
        "  Else\n"
        "    Signe = -1\n"
        "  End If\n"
        "End Function\n"
        "Function Somme(N) ' 1 + 2 + ... + N\n"
        "  Dim i: Somme = 0\n"
        "  For i = N To 1 Step -1: Somme = Somme + i: Next\n"
        "End Function\n"
        "Function Fib(N)\n"
        "  If N < 2 Then Fib = N Else Fib = Fib(N - 1) + Fib(N - 2)\n"
        "End Function\n"
        "function Rec(n) Rec = Rec(n + 1) end function\n"
        "function Boucle(n) Dim i: For i = 1 To 2 Step 0: Next: Boucle = 1 end function\n"
        "function Premier(n) Dim i: For i = 2 To n: If n Mod i = 0 Then Exit For\n"
        "Next: Premier = (i = n) end function\n"));
    EXPECT_EQ(engine.eval(QStringLiteral("carre(deux + trois)")), 25);
    // The weights keep the three branches apart: -1 + 0 * 10 + 1 * 100 = 99, a sum that a wrong
    // sign in one of them would change.
    EXPECT_EQ(engine.eval(QStringLiteral("Signe(-4) + Signe(0) * 10 + Signe(9) * 100")), 99);
    EXPECT_EQ(engine.eval(QStringLiteral("Somme(100)")), 5050);
    EXPECT_EQ(engine.eval(QStringLiteral("Fib(15)")), 610);
    EXPECT_EQ(engine.eval(QStringLiteral("Premier(13)")), -1);
    EXPECT_EQ(engine.eval(QStringLiteral("Premier(15)")), 0);
    // Mod and whole division both bind tighter than the plus: 1 + 3 = 4.
    EXPECT_EQ(engine.eval(QStringLiteral("7 Mod 3 + 7 \\ 2")), 4);
    EXPECT_EQ(engine.eval(QStringLiteral("Not 0 And (1 < 2)")), -1);

    auto description = [&engine](const char* e) {
        try {
            engine.eval(QString::fromUtf8(e));
        } catch (const MathError& error) {
            return error.description();
        }
        return QString();
    };
    // Endless recursion and an endless loop end in separate errors, one for call depth and one for
    // the length of the calculation. The same engine is used for all three calls, so it must still
    // work after a failure.
    EXPECT_TRUE(description("Rec(1)").contains(QStringLiteral("Dépassement de la pile")));
    EXPECT_TRUE(description("Boucle(1)").contains(QStringLiteral("Calcul trop long")));
    EXPECT_TRUE(description("Carre(1, 2)").contains(QStringLiteral("Nombre d'arguments")));
}

// Blocks nest up to the limit, and not one more.
TEST(ScriptEngine, BlocksNestUpToTheLimit) {
    auto nestedIfs = [](int levels) {
        QString code = QStringLiteral("Function F()\nF = 1\n");
        for (int i = 0; i < levels; ++i)
            code += QStringLiteral("If 1 Then\n");
        // The Dim is the innermost statement and counts as a level of its own, on top of the
        // blocks around it.
        code += QStringLiteral("Dim x\n");
        for (int i = 0; i < levels; ++i)
            code += QStringLiteral("End If\n");
        return code + QStringLiteral("End Function\n");
    };
    // 199 blocks and the innermost statement: 200 statements inside each other.
    ScriptEngine engine;
    engine.addCode(nestedIfs(199));
    EXPECT_EQ(engine.eval(QStringLiteral("F()")), 1);
    try {
        ScriptEngine deeper;
        deeper.addCode(nestedIfs(200));
        // Reached only if addCode accepted the text; the depth is expected to be refused while
        // reading, before F is ever called.
        ADD_FAILURE() << "200 blocks were read";
    } catch (const MathError& error) {
        EXPECT_TRUE(error.description().contains(QStringLiteral("trop imbriquée")));
    }
}

TEST(ScriptEngine, BadDefinitionsAreRejectedWithTheirPlace) {
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"function f(x) f = x", "fin de bloc attendue"},
        {"Const = 3", "(ligne 1, position 7) : nom attendu"},
        {"x = 3", "(ligne 1, position 1) : définition attendue"},
        {"function f(x)\n  If x Then\n    f = 1\nend function", "(ligne 4, position 5)"},
        {"Const a = \"texte", "guillemet fermant manquant"},
    };
    for (const auto& [code, description] : rows) {
        // A new engine for each row keeps what a failed text may have left behind away from the
        // next one.
        ScriptEngine engine;
        QString got;
        try {
            engine.addCode(QString::fromUtf8(code));
        } catch (const MathError& e) {
            got = e.description();
        }
        EXPECT_TRUE(got.contains(QString::fromUtf8(description)))
            << code << " gave: " << got.toStdString();
    }
}

} // namespace
