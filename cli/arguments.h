// The command line of vexa-cli: positional arguments and options, numbers read strictly.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cli {

class Arguments {
  public:
    // `valued`: the options the command takes; --std and --hunter-std take three values,
    // switches (--force, --header, --history, --json, ...) none, the others one.
    Arguments(const std::vector<std::string>& words, const std::set<std::string>& valued);

    const std::vector<std::string>& positional() const { return positional_; }
    std::optional<std::string> value(const std::string& option) const;
    std::vector<std::string> values(const std::string& option) const;
    bool has(const std::string& option) const;

    // Empty, or why the command line cannot be used.
    const std::string& problem() const { return problem_; }

  private:
    std::vector<std::string> positional_;
    std::vector<std::pair<std::string, std::vector<std::string>>> options_;
    std::string problem_;
};

// A whole argument as a decimal number ("93", "-0.5", "1e2"); nothing for anything else.
std::optional<double> number(const std::string& text);
// "2:1" as two numbers above 0 (CMC's l:c); nothing for anything else.
std::optional<std::pair<double, double>> ratio(const std::string& text);
// A whole argument as an integer from 1.
std::optional<int> positiveInteger(const std::string& text);
// "1,3-5" as the sample positions 1, 3, 4, 5 in order, each within 1 to `count`; on a bad list
// nothing, with `problem` saying why.
std::optional<std::vector<int>> samplePositions(const std::string& text, int count,
                                                std::string& problem);

}  // namespace cli
