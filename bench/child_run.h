// A command run as a child to its end, its standard output thrown away: its wall time and peak
// resident memory (GNU time's: a child spawned straight from the benchmark would count the
// benchmark's own memory as its own), and the median of three runs. POSIX only.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct Run {
    double ms = -1;  // -1: it failed
    double peakKb = 0;
};

// Runs `arguments` once in `folder` with `history` as VEXA_HISTORY, its standard input from
// `input` (a file; none: /dev/null).
inline Run runOnce(std::vector<std::string> arguments, const std::string& history,
                   const std::filesystem::path& folder, const std::string& input = {}) {
    const std::string peakFile = (folder / "peak.txt").string();
    arguments.insert(arguments.begin(), {"/usr/bin/time", "-f", "%M", "-o", peakFile});
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("VEXA_HISTORY=", 0) != 0) environment.emplace_back(*e);
    }
    environment.push_back("VEXA_HISTORY=" + history);
    std::vector<char*> argv, envp;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO,
                                     input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    std::filesystem::current_path(before);
    posix_spawn_file_actions_destroy(&actions);
    Run result;
    if (spawned != 0) return result;
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return result;
    result.ms = std::chrono::duration<double, std::milli>(end - start).count();
    if (std::FILE* peak = std::fopen(peakFile.c_str(), "r")) {
        if (std::fscanf(peak, "%lf", &result.peakKb) != 1) result.peakKb = 0;
        std::fclose(peak);
    }
    return result;
}

// The median of three runs (`before` runs ahead of each, untimed).
template <typename Before>
Run run(const std::vector<std::string>& arguments, const std::string& history,
        const std::filesystem::path& folder, Before before, const std::string& input = {}) {
    std::vector<Run> runs;
    for (int i = 0; i < 3; ++i) {
        before();
        runs.push_back(runOnce(arguments, history, folder, input));
    }
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
    return runs[1];
}
inline Run run(const std::vector<std::string>& arguments, const std::string& history,
               const std::filesystem::path& folder, const std::string& input = {}) {
    return run(
        arguments, history, folder, [] {}, input);
}

}  // namespace bench
