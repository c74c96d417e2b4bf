// Reading the meter's memory: the list of stored records, then every record, each reply kept as
// a line of the capture file.
//   host  "?l" CR                      meter  4 bytes: the count n as decimal text
//                                      meter  5·n + 2 bytes: per record 1 byte and its 4-byte id
//   host  "?d" id CR  (for each)       meter  the record text, up to and including a CR
// A reply that does not come in time counts as silent; what still comes of it is dropped before
// the next request, and a reply naming a record that timed out is dropped whenever it comes, so
// every reply stays paired with its own request.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "instrument/serial_line.h"

namespace instrument {

inline constexpr int kMaxRecords = 9999;          // the count has four digits
inline constexpr std::size_t kReplyLimit = 1024;  // bytes kept of one reply
inline constexpr int kSilentRecordsBeforeGivingUp = 3;
// A reply that runs on this far without its CR is no record: the meter is sending garbage.
inline constexpr std::size_t kFloodLimit = 4096;  // about 4 s at 9600 baud

enum class TransferStatus {
    Completed,      // every record requested and its reply written
    NoAnswer,       // the count or the list did not arrive in full: nothing read, no capture
    Silent,         // three records in a row brought no byte: stopped, what came is kept
    HungUp,         // the line went away during the records: stopped, what came is kept
    Flooded,        // a reply ran on without end: stopped, what came is kept
    CaptureFailed,  // the capture file could not be created
    Cancelled,      // the operator stopped it: what came is kept
};

struct TransferObserver {
    std::function<void(int j, int n)> recordStarts;  // record j (from 0) of n is requested
    std::function<void(int j, int n)> recordDone;    // its reply is in the capture file
    // The operator asked to stop: heard before each record and between any two bytes of a
    // reply (what came of that reply is kept as cut short); a line that gives up its wait when
    // asked lets it be heard while the meter is silent too.
    std::function<bool()> cancelled;
};

struct TransferResult {
    TransferStatus status = TransferStatus::NoAnswer;
    int count = 0;     // records the meter announced
    int received = 0;  // replies written to the capture file
    std::string capturePath;
    // Records (from 1, as capture lines) that brought no reply in time (a reply that came later
    // still is dropped), and those whose reply broke off before its CR.
    std::vector<int> unanswered;
    std::vector<int> cut;
};

struct TransferTimeouts {
    std::chrono::milliseconds listing{1000};
    std::chrono::milliseconds record{500};
};

// Runs one transfer on an open line. `clock` gives the PC's time for the capture file's name,
// read once the list has arrived; the file is created in `captureFolder`.
TransferResult runTransfer(SerialLine& line, const std::string& captureFolder,
                           const std::function<std::tm()>& clock,
                           const TransferObserver& observer = {},
                           const TransferTimeouts& timeouts = {});

// The capture line of one reply: without its terminating CR and the character before it. A
// reply cut short (no CR) is kept as it came.
std::string captureLine(const std::string& reply);

}  // namespace instrument
