/*
 * Interprets the script language by walking its parsed trees. Adding code computes constants at
 * once and registers functions by pointer into the stored units. Evaluating an expression parses
 * it and descends recursively, and each function call gets a frame with its own variables and
 * result. Values are doubles throughout, truth values included. Two counters shared by the whole
 * engine, one for nesting and one for executed statements, turn runaway recursion and endless
 * loops into errors.
 */
#include "calc/scriptengine.h"

#include "calc/scripterror.h"
#include "calc/scriptparser.h"
#include "common/conversions.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A computed value must stay a finite number; what went wrong decides the failure.
double checked(double v) {
    if (std::isnan(v))
        throw ScriptErrors::invalidArgument(QStringLiteral("le calcul"));
    if (std::isinf(v))
        throw ScriptErrors::overflow();
    return v;
}

bool truth(double v) {
    return v != 0;
}
// True is -1, whose bits are all set, so the bitwise operators also serve as logical ones: Not -1
// is 0 and Not 0 is -1. Not 1 is -2, which still counts as true.
double boolean(bool b) {
    return b ? -1.0 : 0.0;
}

// Operands of the whole-number operators are rounded first, halves to even.
int64_t whole(double v) {
    try {
        return ToLong(v);
    } catch (const MathError&) {
        throw ScriptErrors::overflow();
    }
}

using Builtin = std::function<double(double)>;

// Keys are in lower case because the lexer lowers every name. Int and Fix differ below zero:
// Int(-2.5) is -3, Fix(-2.5) is -2.
const std::map<QString, Builtin>& builtins() {
    static const std::map<QString, Builtin> b = {
        {"sqr",
         [](double x) {
             if (x < 0)
                 throw ScriptErrors::invalidArgument(QStringLiteral("Sqr (racine carrée)"));
             return std::sqrt(x);
         }},
        {"exp", [](double x) { return checked(std::exp(x)); }},
        {"log",
         [](double x) {
             if (x <= 0)
                 throw ScriptErrors::invalidArgument(QStringLiteral("Log (logarithme)"));
             return std::log(x);
         }},
        {"abs", [](double x) { return std::fabs(x); }},
        {"sin", [](double x) { return checked(std::sin(x)); }},
        {"cos", [](double x) { return checked(std::cos(x)); }},
        {"tan", [](double x) { return checked(std::tan(x)); }},
        {"atn", [](double x) { return std::atan(x); }},
        {"arctan", [](double x) { return std::atan(x); }},
        {"sgn", [](double x) { return double((x > 0) - (x < 0)); }},
        {"int", [](double x) { return std::floor(x); }},
        {"fix", [](double x) { return std::trunc(x); }},
    };
    return b;
}

// Counts one level of nesting while it lives. Expressions, statements and calls of an engine share
// the counter, and level 1500 is still allowed.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) {
        if (++depth > ScriptEngine::kMaxDepth)
            throw ScriptErrors::stackOverflow();
    }
    ~DepthGuard() { --depth; }
};

} // namespace

// Functions are registered by address, so their unit must live as long as the engine; moving the
// unique_ptr into units_ leaves those addresses unchanged. A redefined function replaces the map
// entry while the old unit remains.
void ScriptEngine::addCode(const QString& code) {
    auto unit = std::make_unique<ScriptUnit>(parseScriptCode(code));
    // Constants come first and in order, so one may use an earlier one but not a function first
    // defined in the same piece of code. If one fails, no function of this unit is registered yet,
    // and no pointer to the discarded unit remains.
    for (const ScriptConstant& c : unit->constants)
        constants_[c.name] = evaluate(*c.value, nullptr);
    for (const ScriptFunction& f : unit->functions)
        functions_[f.name] = &f;
    units_.push_back(std::move(unit));
}

double ScriptEngine::eval(const QString& expression) {
    // Each expression gets the full statement budget, whatever the added code has used.
    steps_ = 0;
    const auto tree = parseScriptExpression(expression);
    return evaluate(*tree, nullptr);
}

void ScriptEngine::step() {
    if (++steps_ > kStepBudget)
        throw ScriptErrors::tooLong();
}

double ScriptEngine::evaluate(const Expr& e, Frame* frame) {
    const DepthGuard guard(depth_);
    switch (e.kind) {
    case Expr::Kind::Number:
        return e.number;
    case Expr::Kind::Name:
        return name(e, frame);
    case Expr::Kind::Call:
        return call(e, frame);
    case Expr::Kind::Negate:
        return -evaluate(*e.operands[0], frame);
    case Expr::Kind::Not:
        return double(~whole(evaluate(*e.operands[0], frame)));
    case Expr::Kind::Binary:
        return evaluateBinary(e, frame);
    }
    return 0;
}

double ScriptEngine::evaluateBinary(const Expr& e, Frame* frame) {
    // Both operands are computed before the operator is looked at, so And and Or do not stop
    // early: x <> 0 And 1 / x > 2 fails with a division by zero when x is 0.
    const double a = evaluate(*e.operands[0], frame);
    const double b = evaluate(*e.operands[1], frame);
    const QString& op = e.name;
    if (op == u"+")
        return checked(a + b);
    if (op == u"-")
        return checked(a - b);
    if (op == u"*")
        return checked(a * b);
    if (op == u"/") {
        if (b == 0)
            throw ScriptErrors::divisionByZero();
        return checked(a / b);
    }
    if (op == u"^") {
        const double p = std::pow(a, b);
        // 0 ^ -1 is infinite because of its zero base and reads as a division by zero, whereas 10
        // ^ 400 goes on to checked() and becomes an overflow.
        if (std::isinf(p) && a == 0)
            throw ScriptErrors::divisionByZero();
        if (std::isnan(p))
            throw ScriptErrors::invalidArgument(QStringLiteral("la puissance"));
        return checked(p);
    }
    if (op == u"\\" || op == u"mod") {
        const int64_t x = whole(a), y = whole(b);
        if (y == 0)
            throw ScriptErrors::divisionByZero();
        if (y == -1) {
            // -2^63 \ -1 is 2^63, a whole number no operand may hold.
            if (op == u"\\" && x == std::numeric_limits<int64_t>::min())
                throw ScriptErrors::overflow();
            return op == u"mod" ? 0.0 : -double(x);
        }
        return double(op == u"mod" ? x % y : x / y);
    }
    if (op == u"and")
        return double(whole(a) & whole(b));
    if (op == u"or")
        return double(whole(a) | whole(b));
    if (op == u"=")
        return boolean(a == b);
    if (op == u"<>")
        return boolean(a != b);
    if (op == u"<")
        return boolean(a < b);
    if (op == u">")
        return boolean(a > b);
    if (op == u"<=")
        return boolean(a <= b);
    if (op == u">=")
        return boolean(a >= b);
    throw ScriptErrors::syntax(QStringLiteral("opérateur inconnu « %1 »").arg(op), e.line,
                               e.position);
}

double ScriptEngine::name(const Expr& e, Frame* frame) {
    if (frame) {
        // Within a function its own name reads the result so far, so a recursive call needs
        // parentheses. Locals come next and hide constants and functions of the same name.
        if (e.name == frame->function->name)
            return frame->result;
        const auto local = frame->locals.find(e.name);
        if (local != frame->locals.end())
            return local->second;
    }
    const auto constant = constants_.find(e.name);
    if (constant != constants_.end())
        return constant->second;
    const auto function = functions_.find(e.name);
    if (function != functions_.end())
        return callFunction(*function->second, e, frame);
    throw ScriptErrors::unknownName(e.name);
}

double ScriptEngine::call(const Expr& e, Frame* frame) {
    // Added functions are looked up before the built-in ones and can therefore replace them.
    const auto function = functions_.find(e.name);
    if (function != functions_.end())
        return callFunction(*function->second, e, frame);
    const auto builtin = builtins().find(e.name);
    if (builtin == builtins().end())
        throw ScriptErrors::unknownName(e.name);
    if (e.operands.size() != 1)
        throw ScriptErrors::wrongArgumentCount(e.name);
    return builtin->second(evaluate(*e.operands[0], frame));
}

double ScriptEngine::callFunction(const ScriptFunction& f, const Expr& e, Frame* frame) {
    if (e.operands.size() != f.parameters.size())
        throw ScriptErrors::wrongArgumentCount(f.name);
    // Arguments are computed in the caller's frame and stored as the callee's locals, so the
    // callee sees no variable of its caller. The result starts at 0, which is what a function that
    // never assigns its name returns.
    Frame callee{&f, {}, 0};
    for (size_t i = 0; i < f.parameters.size(); ++i)
        callee.locals[f.parameters[i]] = evaluate(*e.operands[i], frame);
    // With a body such as f = f(x - 1) + 1, each call takes four levels (statement, sum, call
    // node, this guard), so about 375 nested calls reach the limit of 1500.
    const DepthGuard guard(depth_);
    run(f.body, callee);
    return callee.result;
}

ScriptEngine::Flow ScriptEngine::run(const Block& block, Frame& frame) {
    for (const auto& s : block) {
        const Flow flow = run(*s, frame);
        if (flow != Flow::Normal)
            return flow;
    }
    return Flow::Normal;
}

ScriptEngine::Flow ScriptEngine::run(const Statement& s, Frame& frame) {
    step();
    const DepthGuard guard(depth_);
    switch (s.kind) {
    case Statement::Kind::Dim:
        // try_emplace keeps a value already there: Dim on a parameter, or met again on a later
        // pass of a loop, does not reset it to 0.
        for (const QString& n : s.names)
            frame.locals.try_emplace(n, 0.0);
        return Flow::Normal;
    case Statement::Kind::Assign: {
        const double v = evaluate(*s.values[0], &frame);
        // The function's own name sets its result. A constant is protected only while no local
        // hides it, so a parameter or a Dim of the same name may be changed.
        if (s.name == frame.function->name)
            frame.result = v;
        else if (constants_.count(s.name) && !frame.locals.count(s.name))
            throw OtherError(
                QStringLiteral("Une constante ne peut pas changer : « %1 »").arg(s.name));
        else
            frame.locals[s.name] = v;
        return Flow::Normal;
    }
    case Statement::Kind::Call:
        evaluate(*s.values[0], &frame);
        return Flow::Normal;
    case Statement::Kind::If:
        // A block beyond the last condition is Else. Conditions after the first true one are not
        // computed.
        for (size_t i = 0; i < s.blocks.size(); ++i)
            if (i >= s.conditions.size() || truth(evaluate(*s.conditions[i], &frame)))
                return run(s.blocks[i], frame);
        return Flow::Normal;
    case Statement::Kind::For: {
        const double from = evaluate(*s.values[0], &frame);
        const double to = evaluate(*s.values[1], &frame);
        const double by = s.values.size() > 2 ? evaluate(*s.values[2], &frame) : 1.0;
        frame.locals[s.name] = from;
        // The variable is read again from the locals on each pass, since the body may change it,
        // while the bounds and the step stay as first computed. For i = 1 To 3 leaves i at 4.
        while (by >= 0 ? frame.locals[s.name] <= to : frame.locals[s.name] >= to) {
            // Counts the pass itself, so that a loop with an empty body and Step 0 still runs into
            // the budget.
            step();
            const Flow flow = run(s.blocks[0], frame);
            if (flow == Flow::ExitFunction)
                return flow;
            if (flow == Flow::ExitFor)
                break;
            frame.locals[s.name] = checked(frame.locals[s.name] + by);
        }
        return Flow::Normal;
    }
    case Statement::Kind::ExitFor:
        return Flow::ExitFor;
    case Statement::Kind::ExitFunction:
        return Flow::ExitFunction;
    case Statement::Kind::Raise: {
        // Err.Raise number[, source[, description]]: only numbers are values here, so the
        // description comes from the code's text when it is a string.
        const double number = evaluate(*s.values[0], &frame);
        // The last string wins, as the description follows the source; the number is shown only
        // when there is no string.
        if (!s.names.empty())
            throw OtherError(s.names.back());
        throw OtherError(QStringLiteral("Erreur n° %1").arg(ToText(number)));
    }
    }
    return Flow::Normal;
}
