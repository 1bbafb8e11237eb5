// The project's side of the shared anchor benchmark: OP as last argument, the operands on
// stdin one a line, the results on stdout one a line, and on stderr the time from the operands
// in memory to the results in memory. The operations are the big-number window's own calls
// (bench/windowoperations.h), timed from the texts its boxes hold (QStrings) to the texts it
// shows (QStrings), as a press of its button runs; the bytes of stdin and stdout are widened
// to them and narrowed from them outside that window, as reading and writing are. Exit 77 for
// an OP not offered.
#include "bench/windowoperations.h"
#include "common/errors.h"

#include <QByteArray>
#include <QString>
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

        for (const QByteArray& line : lines) {
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
            std::fputc('\n', stdout);
        }
        std::fflush(stdout);
        std::fprintf(stderr, "elapsed_s=%.9f\n",
                     std::chrono::duration<double>(end - start).count());
    } catch (const MathError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
