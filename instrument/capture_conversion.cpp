#include "instrument/capture_conversion.h"

#include <algorithm>

#include "instrument/record_parser.h"
#include "store/file_write.h"
#include "store/project_file.h"
#include "store/text_file.h"

namespace instrument {
namespace {

// A large capture's project is made about this much at a time.
constexpr std::size_t kPieceBytes = 1u << 20;

// The capture's records made into project lines as they are read: the header first, then each
// whole record's sample line. One record for all lines: optional keys keep the last values.
class CaptureLines {
  public:
    CaptureLines(std::span<const int> cut, CaptureConversion& result)
        : cut_(cut.begin(), cut.end()), result_(result) {}
    store::LineReader reader;

    // The next lines appended to `out` until it holds `bytes` or the capture ends; false when
    // reading fails part-way (that is no end of the capture).
    bool next(std::string& out, std::size_t bytes) {
        if (!headerGiven_) {
            store::appendLine(out, store::btstr());
            headerGiven_ = true;
        }
        while (!ended_ && out.size() < bytes) {
            const int r = reader.readLine(line_, kCaptureLineLimit);
            if (r == store::kReadError) return false;
            if (r < 0) {
                ended_ = true;
                break;
            }
            ++record_;
            if (r == 0) continue;
            if (!isWholeRecord(line_) ||
                std::find(cut_.begin(), cut_.end(), record_) != cut_.end()) {
                result_.skipped.push_back(record_);
                continue;
            }
            Get_sample(line_, sample_);
            store::appendSampleLine(out, sample_, ++result_.samples);
        }
        return true;
    }
    bool ended() const { return ended_; }

  private:
    std::vector<int> cut_;
    CaptureConversion& result_;
    store::Sample sample_{};
    std::string line_;
    int record_ = 0;
    bool headerGiven_ = false;
    bool ended_ = false;
};

// Reads every line; nothing when reading fails part-way.
std::optional<CaptureConversion> convert(CaptureLines& lines, CaptureConversion& result) {
    while (!lines.ended()) {
        if (!lines.next(result.bytes, std::string::npos)) return std::nullopt;
    }
    return std::move(result);
}

}  // namespace

store::PieceSource projectPiecesFromCapture(const std::string& capturePath,
                                            std::shared_ptr<CaptureConversion> progress,
                                            std::span<const int> cut) {
    struct Making {
        explicit Making(std::shared_ptr<CaptureConversion> p, std::span<const int> cut)
            : progress(std::move(p)), lines(cut, *progress) {}
        std::shared_ptr<CaptureConversion> progress;
        CaptureLines lines;
        std::string piece;
        bool opened = false, readable = false;
    };
    auto making = std::make_shared<Making>(std::move(progress), cut);
    return [capturePath, making](std::string_view& piece) {
        Making& m = *making;
        if (!m.opened) {
            m.opened = true;
            m.readable = m.lines.reader.open(capturePath);
        }
        m.piece.clear();
        if (!m.readable || !m.lines.next(m.piece, kPieceBytes)) {
            m.progress->unreadable = true;
            return false;
        }
        piece = m.piece;
        return true;
    };
}

std::optional<CaptureConversion> projectFromCapture(const std::string& capturePath,
                                                    std::span<const int> cut) {
    CaptureConversion result;
    CaptureLines lines(cut, result);
    if (!lines.reader.open(capturePath)) return std::nullopt;
    return convert(lines, result);
}

CaptureConversion projectFromCaptureBytes(std::string_view capture, std::span<const int> cut) {
    CaptureConversion result;
    CaptureLines lines(cut, result);
    lines.reader.openBytes(capture);
    return *convert(lines, result);  // memory cannot fail to read
}

bool convertCapture(const std::string& capturePath, const std::string& projectPath,
                    CaptureConversion* result) {
    // No cut list is passed, so the text alone decides what is skipped. On failure the caller's
    // result stays untouched.
    auto conversion = projectFromCapture(capturePath);
    if (!conversion || !store::replaceFile(projectPath, conversion->bytes)) return false;
    if (result) *result = std::move(*conversion);
    return true;
}

std::string recordList(const std::vector<int>& records) {
    std::string text;
    for (const int record : records) {
        if (!text.empty()) text += ", ";
        text += std::to_string(record);
    }
    return text;
}

}  // namespace instrument
