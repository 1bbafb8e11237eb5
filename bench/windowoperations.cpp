/*
 * Dispatches an operation's name to the matching BigNumberTexts call and gathers what comes back,
 * one text, two or none, into a single vector. The names run compares are those of kOffered, and
 * operandCount tells how many texts run will read.
 */
#include "bench/windowoperations.h"

#include "bignum/bignumtexts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace WindowOperations {

namespace {

constexpr std::array<std::string_view, 7> kOffered = {"add",  "mul",   "divmod", "pow",
                                                      "fact", "isqrt", "mod"};

// An empty optional becomes an empty vector, distinct from a computed "0": "fact" of 40000 gives
// no text, of "abc" the one text "0".
std::vector<QString> shown(std::optional<QString> text) {
    std::vector<QString> one;
    if (text)
        one.push_back(std::move(*text));
    return one;
}

std::vector<QString> shown(BigNumberTexts::WithRemainder texts) {
    std::vector<QString> both;
    both.reserve(2);
    both.push_back(std::move(texts.value));
    both.push_back(std::move(texts.remainder));
    return both;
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
    // Read only once "fact" and "isqrt" have returned, since at(1) throws std::out_of_range on
    // their single operand.
    const QString& b = operands.at(1);
    if (op == "add")
        return {BigNumberTexts::sum(a, b)};
    if (op == "mul")
        return {BigNumberTexts::product(a, b)};
    if (op == "divmod")
        return shown(BigNumberTexts::quotient(a, b));
    if (op == "pow")
        return shown(BigNumberTexts::power(a, b));
    // "mod" is not tested for: whatever name gets this far takes the remainder, so ask offers
    // first.
    return {BigNumberTexts::remainder(a, b)};
}

} // namespace WindowOperations
