// The peer of vexa-cli's stats and show: a plain streaming C++ reader of a project's lines, built
// with the same flags. It reads the file a megabyte at a time, cuts it into lines, takes each
// sample's L*, a*, b*, dL*, da*, db*, dE* and either adds them up (count, mean, deviation,
// least, greatest: `stats`) or writes them out one line a sample with the sample's number, name
// and date (`show`). It judges nothing and knows no tolerances: what the program does beyond it
// is what it is measured by.
//   streaming_reader stats|show project.col
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kFirstColumn = 8;  // after number, name, date, X, Y, Z, x, y
constexpr int kColumns = 7;

struct Column {
    long long n = 0;
    double mean = 0, m2 = 0, least = HUGE_VAL, greatest = -HUGE_VAL;
    void add(double v) {
        ++n;
        const double d = v - mean;
        mean += d / static_cast<double>(n);
        m2 += d * (v - mean);
        least = v < least ? v : least;
        greatest = v > greatest ? v : greatest;
    }
};

// The line's fields split at spaces (at most `fields.size()`); how many were found.
std::size_t split(std::string_view line, std::array<std::string_view, 16>& fields) {
    std::size_t count = 0, start = 0;
    while (count < fields.size() && start < line.size()) {
        while (start < line.size() && line[start] == ' ')
            ++start;
        std::size_t end = start;
        while (end < line.size() && line[end] != ' ')
            ++end;
        if (end > start) fields[count++] = line.substr(start, end - start);
        start = end;
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: streaming_reader stats|show project.col\n");
        return 2;
    }
    const bool show = std::strcmp(argv[1], "show") == 0;
    std::FILE* in = std::fopen(argv[2], "rb");
    if (!in) return 1;
    std::vector<char> buffer(1 << 20);
    std::string carried, out;
    std::array<Column, kColumns> columns;
    std::array<std::string_view, 16> fields;
    bool header = true;
    long long samples = 0;
    const auto take = [&](std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (header) {
            header = false;
            return;
        }
        if (split(line, fields) < kFirstColumn + kColumns) return;
        ++samples;
        if (show) {
            char number[32];
            out.append(number, std::to_chars(number, number + sizeof number, samples).ptr);
            for (int f = 1; f <= 2; ++f)
                out.append("\t").append(fields[static_cast<std::size_t>(f)]);
        }
        for (int c = 0; c < kColumns; ++c) {
            const std::string_view field = fields[static_cast<std::size_t>(kFirstColumn + c)];
            double v = 0;
            std::from_chars(field.data(), field.data() + field.size(), v);
            if (show) {
                char text[32];
                out.append("\t").append(
                    text,
                    std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 2).ptr);
            } else {
                columns[static_cast<std::size_t>(c)].add(v);
            }
        }
        if (show) {
            out.push_back('\n');
            if (out.size() > (1 << 16)) {
                std::fwrite(out.data(), 1, out.size(), stdout);
                out.clear();
            }
        }
    };
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
        if (got == 0) break;
        std::string_view piece(buffer.data(), got);
        for (std::size_t end; (end = piece.find('\n')) != std::string_view::npos;) {
            if (carried.empty()) {
                take(piece.substr(0, end));
            } else {
                carried.append(piece.substr(0, end));
                take(carried);
                carried.clear();
            }
            piece.remove_prefix(end + 1);
        }
        carried.append(piece);
    }
    if (!carried.empty()) take(carried);
    std::fclose(in);
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (!show) {
        for (const Column& c : columns) {
            const double sd = c.n > 1 ? std::sqrt(c.m2 / static_cast<double>(c.n - 1)) : 0;
            std::printf("%.4f\t%.4f\t%.4f\t%.4f\t%.4f\n", c.mean, sd, c.least, c.greatest,
                        c.greatest - c.least);
        }
        std::printf("%lld\n", samples);
    }
    return 0;
}
