// The project's side of the shared anchor benchmark: OP as last argument, the operands on
// stdin one a line, the results on stdout one a line, and on stderr the time from the operands
// in memory to the results in memory. The operations are the big-number window's own calls
// (bench/windowoperations.h), timed from the texts its boxes hold (QStrings) to the texts it
// shows (QStrings), as a press of its button runs; the bytes of stdin and stdout are widened
// to them and narrowed from them outside that window, as reading and writing are. Exit 77 for
// an OP not offered. With --repeat before OP, the operation runs over and over in this one
// process and elapsed_s is the median time of one run, as a program that computes often sees it.
#include "bench/windowoperations.h"
#include "common/errors.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The operands as the boxes hold them, one a line; the benchmark's digits are 8-bit text.
std::vector<QString> operandsOf(const std::string& input) {
    std::vector<QString> operands;
    size_t begin = 0;
    while (begin < input.size()) {
        size_t end = input.find('\n', begin);
        if (end == std::string::npos)
            end = input.size();
        if (end > begin)
            operands.push_back(QString::fromLatin1(input.data() + begin, qsizetype(end - begin)));
        begin = end + 1;
    }
    return operands;
}

// The shown texts as bytes, each narrowed where it lies (digits and a sign are Latin-1).
std::vector<QByteArray> outputOf(std::vector<QString> results) {
    std::vector<QByteArray> lines;
    lines.reserve(results.size());
    for (QString& r : results)
        lines.push_back(std::move(r).toLatin1());
    return lines;
}

// The median time of one run, over seven batches of runs that each last 20 ms or more, after
// one run that warms the tables and work arrays up.
double repeatedSeconds(const std::string& op, const std::vector<QString>& operands) {
    auto batch = [&](size_t runs) {
        const Clock::time_point start = Clock::now();
        for (size_t i = 0; i < runs; ++i)
            (void)WindowOperations::run(op, operands);
        return std::chrono::duration<double>(Clock::now() - start).count() / double(runs);
    };
    const double once = batch(1);
    const size_t runs = std::max<size_t>(1, size_t(0.02 / std::max(once, 1e-9)));
    std::vector<double> times;
    for (int k = 0; k < 7; ++k)
        times.push_back(batch(runs));
    std::sort(times.begin(), times.end());
    return times[3];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: mathivo-bench-cli OP < operands\n", stderr);
        return 64;
    }
    const std::string op = argv[argc - 1];
    if (!WindowOperations::offers(op))
        return 77;
    const std::string input((std::istreambuf_iterator<char>(std::cin)),
                            std::istreambuf_iterator<char>());
    try {
        const std::vector<QString> operands = operandsOf(input);
        if (operands.size() < WindowOperations::operandCount(op)) {
            std::fputs("too few operands\n", stderr);
            return 65;
        }
        const Clock::time_point start = Clock::now();
        std::vector<QString> results = WindowOperations::run(op, operands);
        const Clock::time_point end = Clock::now();
        if (results.empty()) {
            std::fputs("a count above 32767: the window leaves its result as it was\n", stderr);
            return 65;
        }
        const std::vector<QByteArray> lines = outputOf(std::move(results));
        const bool repeat = std::find(argv + 1, argv + argc - 1, std::string("--repeat")) !=
                            argv + argc - 1;
        const double seconds = repeat ? repeatedSeconds(op, operands)
                                      : std::chrono::duration<double>(end - start).count();

        for (const QByteArray& line : lines) {
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
            std::fputc('\n', stdout);
        }
        std::fflush(stdout);
        std::fprintf(stderr, "elapsed_s=%.9f\n", seconds);
    } catch (const MathError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
