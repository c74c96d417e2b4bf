/*
 * Sorts the words of a command line into positionals and options in one pass, done by the
 * constructor; the look-ups only read what it stored. The first word that cannot be used ends the
 * pass with its reason in problem_ and the later words unread, so problem() has to be checked
 * before the rest is used. The free functions turn one word into a number, a ratio or a list of
 * positions, or into nothing.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "store/number_text.h"

namespace cli {
namespace {

// An option not named here takes one value, so a new switch left off the first list would swallow
// the word after it.
std::size_t valueCount(const std::string& option) {
    if (option == "--force" || option == "--batch" || option == "--header" ||
        option == "--history" || option == "--json" || option == "--by-name")
        return 0;  // switches
    return option == "--std" || option == "--hunter-std" || option == "--lab" || option == "--xyz"
               ? 3
               : 1;
}

// "-0.5" is a negative number, not an option.
bool isOption(const std::string& word) {
    // A lone "-" counts as positional, and the size test keeps word[1] in range.
    return word.size() > 1 && word[0] == '-' &&
           !(std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.');
}

}  // namespace

Arguments::Arguments(const std::vector<std::string>& words, const std::set<std::string>& valued) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!isOption(word)) {
            positional_.push_back(word);
            continue;
        }
        if (!valued.count(word)) {
            problem_ = "unknown option " + word;
            return;
        }
        const std::size_t count = valueCount(word);
        if (words.size() - i - 1 < count) {
            problem_ = word + (count == 1 ? " needs a value" : " needs three values");
            return;
        }
        options_.push_back({word,
                            {words.begin() + static_cast<long>(i + 1),
                             words.begin() + static_cast<long>(i + 1 + count)}});
        // The loop's own ++i steps past the last value: --lab at 2 moves i to 5, and the next word
        // looked at is 6.
        i += count;
    }
}

// Gives nothing for a switch even when it was given, as a switch has no values; has() answers for
// those.
std::optional<std::string> Arguments::value(const std::string& option) const {
    const auto found = values(option);
    if (found.empty()) return std::nullopt;
    return found.front();
}

bool Arguments::has(const std::string& option) const {
    for (const auto& entry : options_) {
        if (entry.first == option) return true;
    }
    return false;
}

std::vector<std::string> Arguments::values(const std::string& option) const {
    for (const auto& [name, values] : options_) {
        // A repeated option answers with its first occurrence.
        if (name == option) return values;
    }
    return {};
}

std::optional<double> number(const std::string& text) {
    return store::wholeNumber(text);
}

std::optional<std::pair<double, double>> ratio(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::optional<double> first = number(text.substr(0, colon));
    const std::optional<double> second = number(text.substr(colon + 1));
    // Written as !(x > 0) so that a NaN would be refused along with zero and the negatives.
    if (!first || !second || !(*first > 0) || !(*second > 0)) return std::nullopt;
    return std::pair{*first, *second};
}

std::optional<int> positiveInteger(const std::string& text) {
    std::size_t end = 0;
    const int value = store::scanInteger(text, 0, &end);
    if (text.empty() || end != text.size() || value < 1 ||
        !std::isdigit(static_cast<unsigned char>(text[0]))) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<int>> samplePositions(const std::string& text, int count,
                                                std::string& problem) {
    std::vector<int> positions;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Without a dash, substr takes the whole part and the range is one number long. An empty
        // part, as in "1,,3", fails in positiveInteger.
        const std::size_t dash = part.find('-');
        const auto first = positiveInteger(part.substr(0, dash));
        const auto last =
            dash == std::string::npos ? first : positiveInteger(part.substr(dash + 1));
        if (!first || !last || *last < *first) {
            problem = "bad sample list \"" + text + "\" (such as 1,3-5)";
            return std::nullopt;
        }
        for (int k = *first; k <= *last; ++k) {
            // Checked number by number, so a huge range stops at the first one past count:
            // "2-900000000" in a project of 5 ends at 6.
            if (k > count) {
                problem = "sample " + std::to_string(k) + " is out of range: the project has " +
                          std::to_string(count) + " samples";
                return std::nullopt;
            }
            positions.push_back(k);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

}  // namespace cli
