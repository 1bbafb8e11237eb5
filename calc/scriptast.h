#pragma once

#include <QString>
#include <memory>
#include <vector>

// The tree of a parsed expression or statement of the calculator's script language.
struct Expr {
    enum class Kind { Number, Name, Call, Negate, Not, Binary };
    Kind kind;
    double number = 0;
    QString name; // names in lower case; the operator of a Binary node
    std::vector<std::unique_ptr<Expr>> operands;
    int line = 1, position = 0;
    int depth = 1; // height of the tree below and including this node
};

struct Statement {
    enum class Kind { Assign, If, For, Dim, Raise, ExitFunction, ExitFor, Call };
    Kind kind;
    QString name;                              // assigned variable, loop variable
    std::vector<std::unique_ptr<Expr>> values; // assigned value; For: from, to, step; Raise args
    // If: one condition per branch, the last branch without condition for Else.
    std::vector<std::unique_ptr<Expr>> conditions;
    std::vector<std::vector<std::unique_ptr<Statement>>> blocks;
    std::vector<QString> names; // Dim
    int line = 1, position = 0;
};

using Block = std::vector<std::unique_ptr<Statement>>;

struct ScriptFunction {
    QString name;
    std::vector<QString> parameters;
    Block body;
};

struct ScriptConstant {
    QString name;
    std::unique_ptr<Expr> value;
};

// What a piece of code defines.
struct ScriptUnit {
    std::vector<ScriptFunction> functions;
    std::vector<ScriptConstant> constants;
};
