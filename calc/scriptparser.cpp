/*
 * Turns script text into trees by recursive descent over the token list. Code gives a unit of
 * constants and functions, whose bodies are blocks of statements; an expression gives a single
 * tree that must use up the whole text. Statements and expressions are read by methods that call
 * each other and advance one shared position, each starting on the first token of its construct
 * and leaving the position just after it. Text length, nesting and tree height are all bounded,
 * because reading, evaluating and destroying a tree are recursive. The first error throws and ends
 * the parse.
 */
#include "calc/scriptparser.h"

#include "calc/scripterror.h"
#include "calc/scriptlexer.h"
#include "common/excerpt.h"

#include <QSet>

namespace {

using Kind = ScriptToken::Kind;

// None of these can name a variable, function or constant. The words err and raise are absent: err
// has a meaning only at the start of a statement and raise only after it.
const QSet<QString>& keywords() {
    static const QSet<QString> k = {"const",  "function", "end", "if",   "then", "else",
                                    "elseif", "for",      "to",  "step", "next", "dim",
                                    "exit",   "and",      "or",  "not",  "mod",  "sub"};
    return k;
}

// Hands its argument back so that the check can stand in the constructor's initializer and run
// before the text is cut into tokens.
const QString& checkedLength(const QString& code) {
    if (code.size() > kMaxScriptLength)
        throw OtherError(
            QStringLiteral("Texte trop long : %1 caractères au plus").arg(kMaxScriptLength));
    return code;
}

// Same limit as above with the message meant for expressions. It runs before the parser is built,
// so the general message does not appear for an expression.
const QString& checkedExpressionLength(const QString& expression) {
    if (expression.size() > kMaxScriptLength)
        throw ScriptErrors::expressionTooLong();
    return expression;
}

// Unary nodes are as tall as their operand plus one.
std::unique_ptr<Expr> wrap(std::unique_ptr<Expr> e, std::unique_ptr<Expr> operand) {
    e->depth = operand->depth + 1;
    if (e->depth > kMaxTreeDepth)
        throw ScriptErrors::tooDeep();
    e->operands.push_back(std::move(operand));
    return e;
}

// Reads one text and is then discarded. The tokens do not change after construction, so references
// to them stay valid while the position moves.
class Parser {
public:
    explicit Parser(const QString& code) : tokens_(tokenizeScript(checkedLength(code))) {}

    ScriptUnit unit() {
        ScriptUnit u;
        while (true) {
            skipLineEnds();
            if (at(Kind::End))
                return u;
            if (isWord("const")) {
                next();
                // One Const may define several names: Const a = 1, b = a + 1. They are stored in
                // the order written, which lets the second use the first when they are computed.
                do {
                    ScriptConstant c;
                    c.name = expectName();
                    expectOperator(QStringLiteral("="));
                    c.value = expression();
                    u.constants.push_back(std::move(c));
                } while (acceptOperator(QStringLiteral(",")));
                expectLineEnd();
            } else if (isWord("function")) {
                u.functions.push_back(function());
            } else {
                fail(QStringLiteral("définition attendue (Const ou Function)"));
            }
        }
    }

    std::unique_ptr<Expr> lone() {
        if (at(Kind::End))
            fail(QStringLiteral("expression vide"));
        auto e = expression();
        // Anything left over is an error, a line break included: for 2 3 the message asks for an
        // operator before 3.
        if (!at(Kind::End))
            fail(at(Kind::Operator) && peek().text == u")"
                     ? QStringLiteral("parenthèse fermante en trop")
                     : QStringLiteral("opérateur attendu avant « %1 »").arg(describe(peek())));
        return e;
    }

private:
    const ScriptToken& peek() const { return tokens_[pos_]; }
    // Returns the current token, then moves on, except on the End token, where it stays. This
    // keeps peek() within the list however often next() is called.
    const ScriptToken& next() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }
    bool at(Kind k) const { return peek().kind == k; }
    // Name tokens are in lower case, so w must be too.
    bool isWord(const char* w) const { return at(Kind::Name) && peek().text == QLatin1String(w); }
    bool isOperator(const QString& op) const { return at(Kind::Operator) && peek().text == op; }

    static QString describe(const ScriptToken& t) {
        switch (t.kind) {
        case Kind::End:
            return QStringLiteral("la fin");
        case Kind::EndOfLine:
            return QStringLiteral("la fin de ligne");
        case Kind::Number:
        case Kind::Name:
        case Kind::Operator:
            return excerpt(t.text);
        case Kind::String:
            return u'"' + excerpt(t.text) + u'"';
        }
        return excerpt(t.text);
    }

    [[noreturn]] void fail(const QString& what) const {
        // The place reported is that of the current token, so callers must fail before moving past
        // the faulty one.
        throw ScriptErrors::syntax(what, peek().line, peek().position);
    }

    bool acceptOperator(const QString& op) {
        if (!isOperator(op))
            return false;
        next();
        return true;
    }
    void expectOperator(const QString& op) {
        if (!acceptOperator(op))
            fail(QStringLiteral("« %1 » attendu au lieu de %2").arg(op, describe(peek())));
    }
    void expectWord(const char* w) {
        if (!isWord(w))
            fail(QStringLiteral("« %1 » attendu au lieu de %2")
                     .arg(QLatin1String(w), describe(peek())));
        next();
    }
    QString expectName() {
        if (!at(Kind::Name) || keywords().contains(peek().text))
            fail(QStringLiteral("nom attendu au lieu de %1").arg(describe(peek())));
        return next().text;
    }
    void skipLineEnds() {
        while (at(Kind::EndOfLine))
            next();
    }
    void expectLineEnd() {
        if (at(Kind::End))
            return;
        if (!at(Kind::EndOfLine))
            fail(QStringLiteral("fin de ligne attendue au lieu de %1").arg(describe(peek())));
        skipLineEnds();
    }
    // Definitions may stand on one line: "function F(X) F = X end function".
    void statementEnd() {
        // No line end is demanded: whatever follows on the same line is left to the caller, which
        // sees a closing word or the start of another statement.
        if (at(Kind::EndOfLine) || at(Kind::End))
            skipLineEnds();
    }

    ScriptFunction function() {
        expectWord("function");
        ScriptFunction f;
        f.name = expectName();
        if (acceptOperator(QStringLiteral("("))) {
            // Empty parentheses and no parentheses at all both mean a function without parameters.
            if (!isOperator(QStringLiteral(")")))
                do
                    f.parameters.push_back(expectName());
                while (acceptOperator(QStringLiteral(",")));
            expectOperator(QStringLiteral(")"));
        }
        // Inner If blocks consume their own End If, so the End that stops this block is the
        // function's. In cdr = X * Pi / 180 end function, the expression stops at end because that
        // is no operator.
        f.body = block({"end"});
        expectWord("end");
        expectWord("function");
        expectLineEnd();
        return f;
    }

    // Statements up to one of the closing words (not consumed).
    Block block(std::initializer_list<const char*> closers) {
        Block b;
        while (true) {
            skipLineEnds();
            // Without this test a block that is never closed would be reported as a missing name;
            // the message gives the first of the closing words.
            if (at(Kind::End))
                fail(QStringLiteral("fin de bloc attendue (%1)")
                         .arg(QLatin1String(*closers.begin())));
            for (const char* c : closers)
                if (isWord(c))
                    return b;
            b.push_back(statement());
        }
    }

    std::unique_ptr<Statement> make(Statement::Kind kind) {
        auto s = std::make_unique<Statement>();
        s->kind = kind;
        // The place is taken from the current token, so make() has to be called before the
        // statement's words are consumed if their start is to be reported.
        s->line = peek().line;
        s->position = peek().position;
        return s;
    }

    std::unique_ptr<Statement> statement() {
        // Statements and expressions share this counter, so an If within a For within parentheses
        // adds up to one nesting limit.
        if (++depth_ > kMaxNesting)
            throw ScriptErrors::tooDeep();
        struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth_};

        if (isWord("dim")) {
            auto s = make(Statement::Kind::Dim);
            next();
            do
                s->names.push_back(expectName());
            while (acceptOperator(QStringLiteral(",")));
            statementEnd();
            return s;
        }
        if (isWord("if"))
            return ifStatement();
        if (isWord("for"))
            return forStatement();
        if (isWord("exit")) {
            next();
            // The kind is picked before the word is verified; the test below refuses anything but
            // For and Function.
            auto s = make(isWord("for") ? Statement::Kind::ExitFor : Statement::Kind::ExitFunction);
            if (!isWord("for") && !isWord("function"))
                fail(QStringLiteral("« Exit For » ou « Exit Function » attendu"));
            next();
            statementEnd();
            return s;
        }
        if (isWord("err")) {
            auto s = make(Statement::Kind::Raise);
            next();
            expectOperator(QStringLiteral("."));
            expectWord("raise");
            s->values.push_back(expression());
            // The number stays first in values, where the engine reads it. Strings go to names,
            // since an expression cannot hold one.
            while (acceptOperator(QStringLiteral(","))) {
                if (at(Kind::String))
                    s->names.push_back(next().text); // source, then description
                else
                    s->values.push_back(expression());
            }
            statementEnd();
            return s;
        }
        auto s = make(Statement::Kind::Assign);
        s->name = expectName();
        // Only this first = assigns; later ones belong to the expression and compare, so a = b = 1
        // stores -1 or 0 in a.
        if (acceptOperator(QStringLiteral("="))) {
            s->values.push_back(expression());
        } else {
            // A call standing alone as a statement.
            s->kind = Statement::Kind::Call;
            // Steps back onto the name, so that expression() reads the whole call from its start.
            // The name was the last token consumed, and End comes after it, so next() did advance
            // by exactly one.
            pos_--;
            s->values.push_back(expression());
        }
        statementEnd();
        return s;
    }

    std::unique_ptr<Statement> ifStatement() {
        auto s = make(Statement::Kind::If);
        expectWord("if");
        s->conditions.push_back(expression());
        expectWord("then");
        // What follows Then decides the form: a line break or a colon opens a block closed by End
        // If, anything else is the one-line form.
        if (!at(Kind::EndOfLine)) { // one-line form: If c Then a [Else b]
            Block thenBlock;
            thenBlock.push_back(statement());
            s->blocks.push_back(std::move(thenBlock));
            if (isWord("else")) {
                next();
                Block elseBlock;
                elseBlock.push_back(statement());
                s->blocks.push_back(std::move(elseBlock));
            }
            return s;
        }
        s->blocks.push_back(block({"elseif", "else", "end"}));
        while (isWord("elseif")) {
            next();
            s->conditions.push_back(expression());
            expectWord("then");
            s->blocks.push_back(block({"elseif", "else", "end"}));
        }
        // Else adds a block without a condition. The engine recognizes it by there being one more
        // block than conditions.
        if (isWord("else")) {
            next();
            s->blocks.push_back(block({"end"}));
        }
        expectWord("end");
        expectWord("if");
        statementEnd();
        return s;
    }

    std::unique_ptr<Statement> forStatement() {
        auto s = make(Statement::Kind::For);
        expectWord("for");
        s->name = expectName();
        expectOperator(QStringLiteral("="));
        s->values.push_back(expression());
        expectWord("to");
        s->values.push_back(expression());
        // Step is stored only when written; the engine takes two values to mean a step of 1.
        if (isWord("step")) {
            next();
            s->values.push_back(expression());
        }
        s->blocks.push_back(block({"next"}));
        expectWord("next");
        // The keyword test leaves a closing word such as End on the same line for the enclosing
        // block.
        if (at(Kind::Name) && !keywords().contains(peek().text))
            next(); // "Next i"
        statementEnd();
        return s;
    }

    // Expressions, from the loosest operator to the tightest.
    std::unique_ptr<Expr> node(Expr::Kind kind, const ScriptToken& at) {
        auto e = std::make_unique<Expr>();
        e->kind = kind;
        e->line = at.line;
        e->position = at.position;
        return e;
    }
    std::unique_ptr<Expr> binary(const ScriptToken& op, std::unique_ptr<Expr> a,
                                 std::unique_ptr<Expr> b) {
        auto e = node(Expr::Kind::Binary, op);
        e->name = op.text;
        // A chain grows to the left by one level per operator: 1+1+1 has height 3. It is read by a
        // loop, which the nesting counter does not see, so the height is limited here, with a
        // message about too many terms.
        e->depth = std::max(a->depth, b->depth) + 1;
        if (e->depth > kMaxTreeDepth)
            throw ScriptErrors::tooManyTerms();
        e->operands.push_back(std::move(a));
        e->operands.push_back(std::move(b));
        return e;
    }

    // Limits the parser's own recursion. It is taken by each expression, and also by Not and by
    // signs, which can repeat without passing through expression().
    struct Nest {
        int& depth;
        explicit Nest(int& d) : depth(d) {
            if (++depth > kMaxNesting)
                throw ScriptErrors::tooDeep();
        }
        ~Nest() { --depth; }
    };

    std::unique_ptr<Expr> expression() {
        const Nest nest(depth_);
        return level(0);
    }

    // Binary operators from the loosest to the tightest, each level left to right; "Not" is a
    // prefix between "And" and the comparisons.
    static const std::vector<QStringList>& levels() {
        static const std::vector<QStringList> l = {
            {"or"},     {"and"}, {"not"}, {"=", "<>", "<", ">", "<=", ">="},
            {"+", "-"}, {"mod"}, {"\\"},  {"*", "/"},
        };
        return l;
    }
    bool atOneOf(const QStringList& operators) const {
        // And, Or and Mod arrive as names, the others as operators. Testing the kind keeps a
        // string whose content is + from being taken for one.
        return (at(Kind::Operator) || at(Kind::Name)) && operators.contains(peek().text);
    }
    std::unique_ptr<Expr> level(size_t i) {
        if (i == levels().size())
            return sign(&Parser::power); // negation binds looser than "^": -2^2 is -(2^2)
        if (levels()[i].first() == u"not") {
            // Staying on the same level lets Not repeat and take in a whole comparison: Not a = b
            // is Not (a = b).
            if (!isWord("not"))
                return level(i + 1);
            const Nest nest(depth_);
            const ScriptToken op = next();
            return wrap(node(Expr::Kind::Not, op), level(i));
        }
        auto e = level(i + 1);
        // The right operand is read one level tighter, so operators of equal rank group to the
        // left: 8 - 3 - 2 is (8 - 3) - 2, which gives 3.
        while (atOneOf(levels()[i])) {
            const ScriptToken op = next();
            e = binary(op, std::move(e), level(i + 1));
        }
        return e;
    }

    // Signs before an operand, then the operand itself.
    using Operand = std::unique_ptr<Expr> (Parser::*)();
    // The operand to read is a parameter because signs stand in two places: before a whole power,
    // and after ^ before a single value. A plus sign leaves no node, and each sign takes one level
    // of nesting.
    std::unique_ptr<Expr> sign(Operand operand) {
        if (!isOperator(QStringLiteral("-")) && !isOperator(QStringLiteral("+")))
            return (this->*operand)();
        const Nest nest(depth_);
        const ScriptToken op = next();
        auto signedOperand = sign(operand);
        if (op.text == u"+")
            return signedOperand;
        return wrap(node(Expr::Kind::Negate, op), std::move(signedOperand));
    }

    // "^" goes left to right; its right operand may carry its own sign: 2^-1.
    std::unique_ptr<Expr> power() {
        auto e = primary();
        // 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2, which gives 64. The exponent is a signed primary and not
        // another power, so 2 ^ -3 ^ 2 is (2 ^ -3) ^ 2.
        while (isOperator(QStringLiteral("^"))) {
            const ScriptToken op = next();
            e = binary(op, std::move(e), sign(&Parser::primary));
        }
        return e;
    }
    std::unique_ptr<Expr> primary() {
        const ScriptToken& t = peek();
        if (t.kind == Kind::Number) {
            auto e = node(Expr::Kind::Number, t);
            e->number = t.number;
            next();
            return e;
        }
        if (t.kind == Kind::Operator && t.text == u"(") {
            next();
            // Parentheses leave no node in the tree, so ((2)) has height 1; it is the nesting
            // counter taken in expression() that limits them.
            auto e = expression();
            if (!isOperator(QStringLiteral(")")))
                fail(QStringLiteral("parenthèse fermante manquante"));
            next();
            return e;
        }
        if (t.kind == Kind::Name && !keywords().contains(t.text)) {
            const ScriptToken nameToken = next();
            // A parenthesis makes a call, even an empty one. A bare name becomes a Name node, and
            // the engine decides later whether it is a variable, a constant or a function without
            // arguments.
            if (isOperator(QStringLiteral("("))) {
                next();
                auto e = node(Expr::Kind::Call, nameToken);
                e->name = nameToken.text;
                if (!isOperator(QStringLiteral(")")))
                    do {
                        auto argument = expression();
                        // The height follows the tallest argument: in f(1, 2 + 3) the sum has
                        // height 2 and the call 3.
                        e->depth = std::max(e->depth, argument->depth + 1);
                        e->operands.push_back(std::move(argument));
                    } while (acceptOperator(QStringLiteral(",")));
                if (e->depth > kMaxTreeDepth)
                    throw ScriptErrors::tooDeep();
                if (!isOperator(QStringLiteral(")")))
                    fail(QStringLiteral("parenthèse fermante manquante"));
                next();
                return e;
            }
            auto e = node(Expr::Kind::Name, nameToken);
            e->name = nameToken.text;
            return e;
        }
        // A text that stops too early gets its own message, as there is no token worth quoting.
        if (t.kind == Kind::End || t.kind == Kind::EndOfLine)
            fail(QStringLiteral("expression incomplète"));
        fail(QStringLiteral("valeur attendue au lieu de %1").arg(describe(t)));
    }

    std::vector<ScriptToken> tokens_;
    // Stays on a valid token, End at the furthest.
    size_t pos_ = 0;
    // Nesting of statements, expressions, signs and Not together, not the height of a tree.
    int depth_ = 0;
};

} // namespace

ScriptUnit parseScriptCode(const QString& code) {
    // The unit owns its trees and keeps no reference to the tokens, so it outlives this temporary
    // parser.
    return Parser(code).unit();
}

std::unique_ptr<Expr> parseScriptExpression(const QString& expression) {
    return Parser(checkedExpressionLength(expression)).lone();
}
