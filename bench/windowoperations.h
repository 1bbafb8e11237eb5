#pragma once

#include <QString>
#include <string_view>
#include <vector>

// The operations of the shared anchor benchmark as the big-number window runs them: from the
// typed texts to the shown texts through the window's own calls (bignum/bignumtexts.h), so that
// what the benchmarks time is what a pupil waits for.
namespace WindowOperations {

// Whether the window offers the benchmark's operation ("add", "mul", "divmod", "pow", "fact",
// "isqrt", "mod"), and how many operands it reads.
bool offers(std::string_view op);
size_t operandCount(std::string_view op);

// The shown texts in the benchmark's order: the quotient or root, then the remainder. Nothing
// where the window would leave its result as it was (a count above 32767). Failures are the
// libraries' errors.
std::vector<QString> run(std::string_view op, const std::vector<QString>& operands);

} // namespace WindowOperations
