/*
 * Evaluates one calculator expression in an interpreter built for that expression alone. The
 * definitions read from a data file are loaded first, then a built-in list of constants and
 * functions, then the expression itself. The engine keeps the latest definition of a function or
 * constant, so the built-in list wins over the file. Nothing defined or computed carries over to
 * the next evaluation, because the engine is a local object. Failures leave as exceptions, and
 * those met while loading the file's code are reworded to name it.
 */
#include "calc/prelude.h"

#include "calc/scriptengine.h"
#include "common/conversions.h"
#include "common/datafileread.h"
#include "common/datafolder.h"
#include "common/errors.h"

namespace {
// factoriel.txt is a short file of definitions; anything far larger is not ours.
constexpr qint64 kMaxFactorialFileSize = 64 * 1024;
} // namespace

// Each entry is parsed as a piece of code of its own. A function looks up the names it uses when
// it runs, so ArcCos may stand before ArcSin, which it calls; a Const is computed as soon as it is
// added and can only use what precedes it. Names ignore case: Pi in cdr is the pi above, and
// cdr(180) gives pi, the angle in radians.
const QStringList& calculatorPrelude() {
    // The constants carry the full double precision; the inverse functions give principal
    // values and are defined up to the ends of their domain.
    static const QStringList lines = {
        "Const pi = 3.141592653589793",
        "Const e = 2.718281828459045",
        "Const phi = 1.618033988749895",
        "function Logdix(x) Logdix=log(x)/log(10) end function",
        "function Ln(x) Ln=log(x)/Log(e) end function",
        "function cdr(X) cdr = X * Pi / 180 end function",
        "function crd(X) crd = X / Pi * 180 end function",
        "function ArcCos(X) ArcCos=2 * Atn(1) - ArcSin(X) end function",
        "function CosH(X) CosH=(Exp(X) + Exp(-X)) / 2 end function",
        "function ArcCosH(X) ArcCosH=Log(X + Sqr(X * X - 1)) end function",
        "function ArcSin(X) ArcSin=2 * Atn(X / (1 + Sqr(-X * X + 1))) end function",
        "function SinH(X) SinH=(Exp(X) - Exp(-X)) / 2  end function",
        "function ArcSinH(X) ArcSinH=Log(X + Sqr(X * X + 1)) end function",
        "function TanH(X) TanH=(Exp(X) - Exp(-X)) / (Exp(X) + Exp(-X))  end function",
        "function ArcTanH(X) ArcTanH=Log((1 + X) / (1 - X)) / 2  end function",
        "function Sec(X) Sec=1 / Cos(X) end function",
        "function ArcSec(X) ArcSec=ArcCos(1 / X) end function",
        "function SecH(X) SecH=2 / (Exp(X) + Exp(-X))  end function",
        "function ArcSecH(X) ArcSecH=Log((Sqr(-X * X + 1) + 1) / X)  end function",
        "function CoTan(X) CoTan=1 / Tan(X) end function",
        "function ArcCoTan(X) ArcCoTan=2 * Atn(1) - Atn(X) end function",
        "function CoTanH(X) CoTanH=(Exp(X) + Exp(-X)) / (Exp(X) - Exp(-X))  end function",
        "function ArcCoTanH(X) ArcCoTanH=Log((X + 1) / (X - 1)) / 2  end function",
        "function CoSec(X) CoSec=1 / Sin(X) end function",
        "function ArcCoSec(X) ArcCoSec=ArcSin(1 / X) end function",
        "function CoSecH(X) CoSecH=2 / (Exp(X) - Exp(-X))  end function",
        "function ArcCoSecH(X) ArcCoSecH=Log((Sgn(X) * Sqr(X * X + 1) +1) / X)  end function",
        "function Cosd(X) Cosd = Cos(cdr(X)) end function",
        "function ArcCosd(X) ArcCosd = crd(ArcCos(X)) end function",
        "function Tand(X) Tand = Tan(cdr(X)) end function",
        "function ArcTand(X) ArcTand = crd(ArcTan(X)) end function",
        "function Sind(X) Sind = Sin(cdr(X)) end function",
        "function ArcSind(X) ArcSind = crd(ArcSin(X)) end function",
        "function Secd(X) Secd = Sec(cdr(X)) end function",
        "function ArcSecd(X) ArcSecd = crd(ArcSec(X)) end function",
        "function CoTand(X) CoTand = CoTan(cdr(X)) end function",
        "function ArcCoTand(X) ArcCoTand = crd(ArcCoTan(X)) end function",
        "function CoSecd(X) CoSecd = CoSec(cdr(X)) end function",
        "function ArcCoSecd(X) ArcCoSecd = crd(ArcCoSec(X)) end function",
    };
    return lines;
}

namespace {

// The definitions of factoriel.txt, or the failure that stops every evaluation without them.
QString readDefinitions() {
    const DataFileBytes file = readDataFile(dataFile(kFactorialFile), kMaxFactorialFileSize);
    switch (file.problem) {
    case DataFileProblem::None:
        return QString::fromUtf8(file.bytes);
    case DataFileProblem::Missing:
        throw OtherError(QStringLiteral("Le fichier %1 est introuvable dans le dossier de Mathivo")
                             .arg(kFactorialFile));
    case DataFileProblem::TooLarge:
        throw OtherError(QStringLiteral("Le fichier %1 est trop grand").arg(kFactorialFile));
    // Left to the throw after the switch, which also covers a value outside the cases.
    case DataFileProblem::Unreadable:
        break;
    }
    throw OtherError(QStringLiteral("Le fichier %1 ne peut pas être lu").arg(kFactorialFile));
}

// A fault in the definitions is the install's, not the pupil's: the message names the file.
void addDefinitions(ScriptEngine& engine, const QString& definitions) {
    try {
        engine.addCode(definitions);
    } catch (const MathError& e) {
        // The kind of the failure is kept and only its text changes. Both texts go in through one
        // arg call, so a percent sign followed by a digit in the description is not taken for a
        // placeholder.
        throw MathError(e.kind(), QStringLiteral("Le fichier %1 de Mathivo est incorrect :\r\n%2")
                                      .arg(kFactorialFile, e.description()));
    }
}

} // namespace

QString evaluateCalculatorExpression(const QString& expression) {
    // Reading comes first, so a missing file is reported before the expression is looked at, even
    // when the expression needs nothing from it.
    const QString definitions = readDefinitions();
    ScriptEngine engine;
    addDefinitions(engine, definitions);
    for (const QString& line : calculatorPrelude())
        engine.addCode(line);
    // Rounding hides the last-digit noise of binary arithmetic: Logdix(1000) can come out as
    // 2.9999999999999996 and then rounds to 3.
    return ToText(Round(engine.eval(expression), 12));
}
