/*
 * Turns an operation's name into the matching text-to-text call and gathers its one or two results
 * in a list. Callers ask offers and operandCount first, because run treats a name that none of its
 * tests match as the remainder.
 */
#include "bench/windowoperations.h"

#include "bignum/bignumtexts.h"

#include <algorithm>
#include <array>
#include <optional>

namespace WindowOperations {

namespace {

constexpr std::array<std::string_view, 7> kOffered = {"add",  "mul",   "divmod", "pow",
                                                      "fact", "isqrt", "mod"};

// An absent text becomes an empty list, which callers can tell from a result.
std::vector<QString> shown(const std::optional<QString>& text) {
    return text ? std::vector<QString>{*text} : std::vector<QString>{};
}

std::vector<QString> shown(const BigNumberTexts::WithRemainder& texts) {
    return {texts.value, texts.remainder};
}

} // namespace

bool offers(std::string_view op) {
    return std::find(kOffered.begin(), kOffered.end(), op) != kOffered.end();
}

size_t operandCount(std::string_view op) {
    return op == "fact" || op == "isqrt" ? 1 : 2;
}

std::vector<QString> run(std::string_view op, const std::vector<QString>& operands) {
    const QString& a = operands.at(0);
    if (op == "fact")
        return shown(BigNumberTexts::factorial(a));
    if (op == "isqrt")
        return shown(BigNumberTexts::squareRoot(a));
    // Read only after the one-operand operations have returned; at() throws std::out_of_range when
    // the second operand is absent.
    const QString& b = operands.at(1);
    if (op == "add")
        return {BigNumberTexts::sum(a, b)};
    if (op == "mul")
        return {BigNumberTexts::product(a, b)};
    if (op == "divmod")
        return shown(BigNumberTexts::quotient(a, b));
    if (op == "pow")
        return shown(BigNumberTexts::power(a, b));
    return {BigNumberTexts::remainder(a, b)};
}

} // namespace WindowOperations
