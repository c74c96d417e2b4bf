// A stand-in for the meter on a pseudo-terminal: prints the device path, then answers the list
// request "?l" CR and the record requests "?d" id CR as the meter does, paced at 9600 baud
// (about 1.04 ms a byte, both ways, against absolute deadlines). Runs until killed.
//
//   meter_emulator [--records N] [--byte-us U] [--silent] [--count-only]
//                  [--hangup-before K] [--garbled K] [--no-cr K] [--long K]
//
//   --records N        records stored (0 to 9999; default 12)
//   --byte-us U        microseconds a byte takes on the wire (default 1042; 0: no pacing)
//   --silent           answers nothing at all
//   --count-only       answers the list request with the count and then nothing
//   --hangup-before K  hangs up instead of answering record K (1-based)
//   --garbled K        record K comes as random bytes (its CR still at the end)
//   --no-cr K          record K comes without its terminating CR
//   --long K           record K is over 1024 bytes long before its CR
//   --flood K          record K is an endless stream of bytes without a CR
//   --late K MS        record K is answered MS milliseconds after its request
//   --log FILE         writes every request received to FILE, one a line (CR left out)
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "color/calculation.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int records = 12;
    long byteMicroseconds = 1042;
    bool silent = false;
    bool countOnly = false;
    int hangupBefore = 0;
    int garbled = 0;
    int noCr = 0;
    int longRecord = 0;
    int flood = 0;
    int late = 0;
    int lateMs = 0;
    std::string log;
};

// The text of record j (1-based) as the meter keeps it: name, date, X Y Z, its standard and
// the two totals. The values follow a fixed pattern, so tests know what to expect; the totals
// are the sample's own distances from that standard, as a real meter's are.
std::string recordText(int j) {
    char text[256];
    const double X = 78.0 + (j % 7) * 0.25;
    const double Y = 83.0 + (j % 5) * 0.2;
    const double Z = 88.5 + (j % 3) * 0.3;
    const color::DerivedValues v =
        color::calculate(X, Y, Z, color::makeStandard(93.10, -0.79, 0.31, 91.21, -0.78, 0.28));
    const double dEh =
        std::sqrt(v.labh.dl * v.labh.dl + v.labh.da * v.labh.da + v.labh.db * v.labh.db);
    std::snprintf(text, sizeof text,
                  "##%04d 2026-%02d-%02d X=%.2f Y=%.2f Z=%.2f stdL=93.10 stdA=-0.79 stdB=0.31 "
                  "stdl=91.21 stda=-0.78 stdb=0.28 dE=%.2f dEh=%.2f",
                  j % 10000, 1 + (j % 12), 1 + (j % 28), X, Y, Z, v.LAB.dEstar, dEh);
    return text;
}

class Wire {
  public:
    Wire(int fd, long byteMicroseconds) : fd_(fd), byte_(byteMicroseconds) {}

    // Sends bytes one by one, each at its own deadline on the wire.
    bool send(const std::string& bytes) {
        auto deadline = std::max(Clock::now(), lineFree_);
        for (const char c : bytes) {
            deadline += std::chrono::microseconds(byte_);
            std::this_thread::sleep_until(deadline);
            if (::write(fd_, &c, 1) != 1) return false;
        }
        lineFree_ = deadline;
        return true;
    }

    // Reads one request up to its CR; the request counts as arrived when its last byte would
    // have crossed the wire. False when the other side is gone.
    bool receive(std::string& request) {
        request.clear();
        Clock::time_point first{};
        for (;;) {
            char c = 0;
            const ssize_t got = ::read(fd_, &c, 1);
            if (got <= 0) {
                if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
                if (got < 0 && errno == EIO) {  // nobody has the terminal open: wait
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    continue;
                }
                return false;
            }
            if (request.empty()) first = Clock::now();
            request.push_back(c);
            if (c == '\r') break;
        }
        const auto arrived =
            first + std::chrono::microseconds(byte_) * static_cast<long>(request.size());
        std::this_thread::sleep_until(arrived);
        lineFree_ = std::max(lineFree_, arrived);
        return true;
    }

  private:
    int fd_;
    long byte_;
    Clock::time_point lineFree_{};
};

int argumentValue(int& i, int argc, char** argv) {
    if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", argv[i]);
        std::exit(2);
    }
    return std::atoi(argv[++i]);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--records")
            o.records = argumentValue(i, argc, argv);
        else if (a == "--byte-us")
            o.byteMicroseconds = argumentValue(i, argc, argv);
        else if (a == "--silent")
            o.silent = true;
        else if (a == "--count-only")
            o.countOnly = true;
        else if (a == "--hangup-before")
            o.hangupBefore = argumentValue(i, argc, argv);
        else if (a == "--garbled")
            o.garbled = argumentValue(i, argc, argv);
        else if (a == "--no-cr")
            o.noCr = argumentValue(i, argc, argv);
        else if (a == "--long")
            o.longRecord = argumentValue(i, argc, argv);
        else if (a == "--flood")
            o.flood = argumentValue(i, argc, argv);
        else if (a == "--late" && i + 2 < argc) {
            o.late = argumentValue(i, argc, argv);
            o.lateMs = argumentValue(i, argc, argv);
        } else if (a == "--log" && i + 1 < argc)
            o.log = argv[++i];
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (o.records < 0 || o.records > 9999) {
        std::fprintf(stderr, "--records takes 0 to 9999\n");
        return 2;
    }
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        std::perror("pseudo-terminal");
        return 1;
    }
    const char* device = ::ptsname(master);
    // The line is raw: no echo, no CR/LF translation. Keeping the device open here too means a
    // program that closes it does not hang the line up for the next one.
    const int keep = ::open(device, O_RDWR | O_NOCTTY);
    termios raw{};
    ::tcgetattr(keep, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(keep, TCSANOW, &raw);
    std::printf("%s\n", device);
    std::fflush(stdout);

    Wire wire(master, o.byteMicroseconds);
    std::mt19937 random(7);
    std::string request;
    std::FILE* log = o.log.empty() ? nullptr : std::fopen(o.log.c_str(), "w");
    while (wire.receive(request)) {
        if (log) {
            std::fprintf(log, "%s\n", request.substr(0, request.size() - 1).c_str());
            std::fflush(log);
        }
        if (o.silent) continue;
        if (request == "?l\r") {
            char count[8];
            std::snprintf(count, sizeof count, "%4d", o.records);
            if (!wire.send(count) || o.countOnly) continue;
            std::string list;
            for (int j = 1; j <= o.records; ++j) {
                char entry[8];
                std::snprintf(entry, sizeof entry, " %04d", j % 10000);
                list += entry;
            }
            wire.send(list + "\r\n");
        } else if (request.size() == 7 && request.compare(0, 2, "?d") == 0) {
            const int j = std::atoi(request.substr(2, 4).c_str());
            if (j == o.hangupBefore) {
                ::close(keep);
                ::close(master);
                std::this_thread::sleep_for(std::chrono::seconds(3600));
                return 0;
            }
            if (j == o.flood) {
                // Bytes until the other side goes away (or a few megabytes have gone by).
                const std::string chunk(256, 'x');
                for (int n = 0; n < 16 * 1024 && wire.send(chunk); ++n) {
                }
                continue;
            }
            if (j == o.late) std::this_thread::sleep_for(std::chrono::milliseconds(o.lateMs));
            std::string reply = recordText(j);
            if (j == o.garbled) {
                for (char& c : reply)
                    c = static_cast<char>(random() % 255 + 1);
                for (char& c : reply) {
                    if (c == '\r') c = '?';
                }
            }
            if (j == o.longRecord) reply += " NOTE=" + std::string(1500, 'x');
            reply += " ";  // the meter's filler before the CR
            if (j != o.noCr) reply += "\r";
            wire.send(reply);
        }
    }
    return 0;
}
