#include "instrument/transfer.h"

#include <algorithm>
#include <map>

#include "instrument/capture_file.h"
#include "store/number_text.h"

namespace instrument {
namespace {

constexpr unsigned char kCR = 0x0D;

// Reads exactly `count` bytes, each within the timeout. False when one does not come.
bool readExactly(SerialLine& line, std::size_t count, std::chrono::milliseconds timeout,
                 std::string& into) {
    into.clear();
    into.reserve(count);
    unsigned char byte = 0;
    while (into.size() < count) {
        if (line.readByte(timeout, byte) != ReadStatus::Byte) return false;
        into.push_back(static_cast<char>(byte));
    }
    return true;
}

struct Reply {
    std::string bytes;     // at most kReplyLimit
    bool anyByte = false;  // something came at all
    bool flooded = false;  // no CR within kFloodLimit bytes
    bool whole = false;    // its CR came
    ReadStatus ended = ReadStatus::Byte;
};

// One reply up to and including its CR. A reply longer than the limit keeps its first bytes;
// the rest is read and dropped up to its CR, so the next reply starts where it should. A stop
// asked for ends it where it stands, as a reply cut short.
Reply readReply(SerialLine& line, std::chrono::milliseconds timeout,
                const std::function<bool()>& stopped) {
    Reply reply;
    reply.bytes.reserve(256);
    unsigned char byte = 0;
    std::size_t total = 0;
    while (!stopped() && (reply.ended = line.readByte(timeout, byte)) == ReadStatus::Byte) {
        reply.anyByte = true;
        if (reply.bytes.size() < kReplyLimit) {
            reply.bytes.push_back(static_cast<char>(byte));
        }
        if (byte == kCR) {
            reply.whole = true;
            break;
        }
        if (++total >= kFloodLimit) {
            reply.flooded = true;
            break;
        }
    }
    return reply;
}

// The record a reply names (its bytes 2 to 5, as "##0007" names 0007), if it is long enough to.
std::string_view namedRecord(const std::string& reply) {
    return reply.size() >= 6 ? std::string_view(reply).substr(2, 4) : std::string_view();
}

}  // namespace

std::string captureLine(const std::string& reply) {
    if (reply.empty() || static_cast<unsigned char>(reply.back()) != kCR) return reply;
    // The CR and the character before it; a reply of just a CR keeps nothing.
    return reply.substr(0, reply.size() >= 2 ? reply.size() - 2 : 0);
}

TransferResult runTransfer(SerialLine& line, const std::string& captureFolder,
                           const std::function<std::tm()>& clock, const TransferObserver& observer,
                           const TransferTimeouts& timeouts) {
    const auto cancelled = [&] { return observer.cancelled && observer.cancelled(); };
    TransferResult result;
    if (!line.write("?l\r")) return result;

    // A stop asked for while the list comes ends the transfer with nothing read.
    const auto listFailed = [&] {
        if (cancelled()) result.status = TransferStatus::Cancelled;
        return result;
    };
    std::string list;
    if (!readExactly(line, 4, timeouts.listing, list)) return listFailed();
    result.count = std::clamp(store::scanInteger(list, 0), 0, kMaxRecords);
    const int n = result.count;
    if (!readExactly(line, 5 * static_cast<std::size_t>(n) + 2, timeouts.listing, list)) {
        return listFailed();
    }

    CaptureFile capture;
    if (!capture.create(captureFolder, clock())) {
        result.status = TransferStatus::CaptureFailed;
        return result;
    }
    result.capturePath = capture.path();
    result.status = TransferStatus::Completed;
    int silentInARow = 0;
    bool replyMayBeLate = false;
    // Records whose replies did not come in time, by id: a reply naming one of them that comes
    // later still, however late, is theirs and never the reply of the record asked for now.
    std::map<std::string, int, std::less<>> owed;
    for (int j = 0; j < n; ++j) {
        if (cancelled()) {
            result.status = TransferStatus::Cancelled;
            break;
        }
        if (observer.recordStarts) observer.recordStarts(j, n);
        // A reply that timed out may still be on its way: whatever comes of it belongs to no
        // request, and read as the next reply it would pair every later record with the wrong
        // request. The line is let go quiet first.
        if (replyMayBeLate) line.discardInput(timeouts.record);
        const std::string id = list.substr(5 * static_cast<std::size_t>(j) + 1, 4);
        if (!line.write("?d" + id + "\r")) {
            result.status = TransferStatus::HungUp;
            break;
        }
        Reply reply = readReply(line, timeouts.record, cancelled);
        for (int dropped = 0;
             dropped < kSilentRecordsBeforeGivingUp && reply.anyByte &&
             namedRecord(reply.bytes) != id && owed.count(namedRecord(reply.bytes)) > 0;
             ++dropped) {
            owed.erase(owed.find(namedRecord(reply.bytes)));
            reply = readReply(line, timeouts.record, cancelled);
        }
        // Stopped while the reply came: nothing of it is no record; a part of it is kept as a
        // reply cut short is.
        const bool stopped = !reply.whole && cancelled();
        if (stopped && !reply.anyByte) {
            result.status = TransferStatus::Cancelled;
            break;
        }
        replyMayBeLate = reply.ended == ReadStatus::Timeout;
        if (replyMayBeLate) owed[id] = j + 1;
        if (!reply.anyByte && reply.ended == ReadStatus::Timeout) {
            result.unanswered.push_back(j + 1);
        } else if (reply.anyByte && !reply.flooded && !reply.whole) {
            result.cut.push_back(j + 1);
        }
        if (!capture.writeLine(captureLine(reply.bytes))) {
            result.status = TransferStatus::CaptureFailed;
            break;
        }
        if (reply.anyByte) ++result.received;
        if (observer.recordDone) observer.recordDone(j, n);
        if (stopped) {
            result.status = TransferStatus::Cancelled;
            break;
        }
        if (reply.ended == ReadStatus::Closed) {
            result.status = TransferStatus::HungUp;
            break;
        }
        if (reply.flooded) {
            result.status = TransferStatus::Flooded;
            break;
        }
        silentInARow = reply.anyByte ? 0 : silentInARow + 1;
        if (silentInARow == kSilentRecordsBeforeGivingUp) {
            result.status = TransferStatus::Silent;
            break;
        }
    }
    capture.close();
    return result;
}

}  // namespace instrument
