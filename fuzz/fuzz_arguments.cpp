// vexa-cli's command line, whatever is typed: the parser ends, every value it gives back was
// typed, and a sample list stays within its range.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/arguments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Words are separated by NUL bytes, as the system hands them over.
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.emplace_back();
        } else {
            words.back().push_back(static_cast<char>(data[i]));
        }
    }
    const cli::Arguments args(words, {"--std", "--hunter-std", "-o", "--samples", "--force"});
    for (const std::string& word : args.positional()) {
        bool typed = false;
        for (const std::string& w : words)
            typed = typed || w == word;
        if (!typed) std::abort();
    }
    for (const std::string& word : words) {
        (void)cli::number(word);
        (void)cli::positiveInteger(word);
        std::string problem;
        constexpr int kCount = 50;
        if (const auto positions = cli::samplePositions(word, kCount, problem)) {
            for (const int k : *positions) {
                if (k < 1 || k > kCount) std::abort();
            }
        } else if (problem.empty()) {
            std::abort();  // a refused list says why
        }
    }
    return 0;
}
