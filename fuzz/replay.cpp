// Feeds files to a fuzz target's LLVMFuzzerTestOneInput without libFuzzer, so that any compiler
// builds it and the test suite replays the seeds and the inputs of every fault found: each
// argument is a file or a folder whose files (and subfolders') are fed in name order. A folder
// that does not exist is skipped; an argument list that feeds nothing is a failure.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::filesystem::path> inputsIn(const std::filesystem::path& place) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (std::filesystem::is_regular_file(place, error))
        files.push_back(place);
    else if (std::filesystem::is_directory(place, error))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(place, error))
            if (entry.is_regular_file(error))
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int fed = 0;
    for (int i = 1; i < argc; ++i)
        for (const std::filesystem::path& file : inputsIn(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
            std::printf("%s (%zu bytes)\n", file.c_str(), bytes.size());
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++fed;
        }
    std::printf("%d inputs replayed\n", fed);
    return fed > 0 ? 0 : 1;
}
