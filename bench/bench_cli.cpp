// The project's side of the shared anchor benchmark: OP as last argument, the operands on
// stdin one a line, the results on stdout one a line, and on stderr the time from the operands
// in memory to the results in memory (parse, compute, format). Exit 77 for an OP not offered.
#include "bignum/digitstrings.h"
#include "bignum/module2.h"
#include "common/errors.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace Module2;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The operands are read where they lie, as bytes: widening them to QStrings would touch twice
// their size in fresh memory.
std::vector<std::string_view> operandsOf(const std::string& input) {
    std::vector<std::string_view> operands;
    size_t begin = 0;
    while (begin < input.size()) {
        size_t end = input.find('\n', begin);
        if (end == std::string::npos)
            end = input.size();
        if (end > begin)
            operands.emplace_back(input.data() + begin, end - begin);
        begin = end + 1;
    }
    return operands;
}

// Read in place: a number is an array of full capacity, and a copy of it would touch fresh
// memory for every limb.
void parse(std::string_view text, std::optional<BigNumber>& n) {
    n.emplace();
    TextToBigNumber(text, *n);
}

// A count (exponent, factorial) written in plain digits, as the operands are; Qt's reading of
// numbers would first bring in its locale machinery.
int32_t countOf(std::string_view text) {
    int64_t value = 0;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            value = std::min<int64_t>(value * 10 + (c - '0'), INT32_MAX);
    return int32_t(value);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: mathivo-bench-cli OP < operands\n", stderr);
        return 64;
    }
    const std::string op = argv[argc - 1];
    const std::vector<std::string> offered = {"add",  "mul",   "divmod", "pow",
                                              "fact", "isqrt", "mod"};
    if (std::find(offered.begin(), offered.end(), op) == offered.end())
        return 77;
    const std::string input((std::istreambuf_iterator<char>(std::cin)),
                            std::istreambuf_iterator<char>());
    const size_t needed = op == "fact" || op == "isqrt" ? 1 : 2;

    try {
        const Clock::time_point start = Clock::now();
        const std::vector<std::string_view> operands = operandsOf(input);
        if (operands.size() < needed) {
            std::fputs("too few operands\n", stderr);
            return 65;
        }
        // Only the numbers an operation uses are made: each is an array of full capacity.
        std::optional<BigNumber> a, b, c, d;
        std::string remainderText;
        Clock::time_point parsedAt, computedAt;
        if (op == "mod") {
            parsedAt = Clock::now();
            remainderText = Module1::remainderOfDigitText(operands[0], operands[1]);
            computedAt = Clock::now();
        } else if (op == "fact") {
            const int32_t n = countOf(operands[0]);
            c.emplace();
            parsedAt = Clock::now();
            Factorial(n, *c);
            computedAt = Clock::now();
        } else if (op == "pow") {
            parse(operands[0], a);
            const int32_t e = countOf(operands[1]);
            c.emplace();
            parsedAt = Clock::now();
            PowerB(*a, e, *c);
            computedAt = Clock::now();
        } else if (op == "isqrt") {
            parse(operands[0], a);
            c.emplace();
            d.emplace();
            parsedAt = Clock::now();
            SqrtB(*a, *c, *d);
            computedAt = Clock::now();
        } else {
            parse(operands[0], a);
            parse(operands[1], b);
            c.emplace();
            parsedAt = Clock::now();
            if (op == "add") {
                AddBSigned(*a, *b, *c);
            } else if (op == "mul") {
                MultBSigned(*a, *b, *c);
            } else {
                d.emplace();
                DivBSigned(*a, *b, *c, *d);
            }
            computedAt = Clock::now();
        }
        // The results are digits and a sign, each on its own line, in one text reserved once:
        // a number of n limbs has at most 4 (n - 1) digits below a top limb of ten and a sign.
        size_t room = remainderText.size() + 1;
        for (const std::optional<BigNumber>* r : {&c, &d})
            if (r->has_value())
                room += 4 * size_t(std::max((*r)->length, 1)) + 8;
        std::string output;
        output.reserve(room);
        if (op == "mod")
            output.append(remainderText).push_back('\n');
        for (const std::optional<BigNumber>* r : {&c, &d})
            if (r->has_value()) {
                AppendBigNumberText(**r, output);
                output.push_back('\n');
            }
        const Clock::time_point end = Clock::now();

        std::fwrite(output.data(), 1, output.size(), stdout);
        std::fflush(stdout);
        std::fprintf(stderr, "parse_s=%.9f\ncompute_s=%.9f\nformat_s=%.9f\nelapsed_s=%.9f\n",
                     seconds(start, parsedAt), seconds(parsedAt, computedAt),
                     seconds(computedAt, end), seconds(start, end));
    } catch (const MathError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
