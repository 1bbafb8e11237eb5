#pragma once

#include "calc/scriptast.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

// Evaluates the calculator's script language: constants and one-line or multi-line functions
// added as code, then expressions. Every failure is one of the program's error kinds with a
// French description. Depth and time are bounded, so no code or expression can exhaust the
// stack or run forever.
class ScriptEngine {
public:
    // Nested evaluations (expressions within calls within expressions...) beyond this fail as
    // a stack overflow; statements beyond the budget fail as a computation too long.
    static constexpr int kMaxDepth = 1500;
    static constexpr long kStepBudget = 2'000'000;

    void addCode(const QString& code);
    double eval(const QString& expression);

private:
    struct Frame {
        const ScriptFunction* function;
        std::map<QString, double> locals;
        double result = 0;
    };
    enum class Flow { Normal, ExitFor, ExitFunction };

    double evaluate(const Expr& e, Frame* frame);
    double evaluateBinary(const Expr& e, Frame* frame);
    double name(const Expr& e, Frame* frame);
    double call(const Expr& e, Frame* frame);
    double callFunction(const ScriptFunction& f, const Expr& e, Frame* frame);
    Flow run(const Block& block, Frame& frame);
    Flow run(const Statement& s, Frame& frame);
    void step();

    std::vector<std::unique_ptr<ScriptUnit>> units_;
    std::map<QString, const ScriptFunction*> functions_;
    std::map<QString, double> constants_;
    int depth_ = 0;
    long steps_ = 0;
};
