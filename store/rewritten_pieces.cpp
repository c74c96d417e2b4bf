/*
 * Regenerates a project file from its own samples, one piece per call: the first piece opens with
 * the header, and an empty piece after the last sample marks the end.
 */
#include "store/rewritten_pieces.h"

#include <memory>

#include "store/project_file.h"
#include "store/sample_table.h"
#include "store/text_file.h"

namespace store {

PieceSource rewrittenPieces(const std::string& path, std::function<void(Sample&)> change,
                            std::size_t pieceBytes) {
    struct Progress {
        SamplePieces input;
        std::string piece;
        int next = -1;  // -1: the header is still to come
        bool ended = false;
    };
    auto progress = std::make_shared<Progress>();
    progress->input = projectSamplePieces(path);
    return [progress, change = std::move(change), pieceBytes](std::string_view& piece) {
        Progress& p = *progress;
        p.piece.clear();
        if (p.next < 0) {
            appendLine(p.piece, btstr());
            p.next = 0;
        }
        // Size is checked between batches only, so a piece can exceed `pieceBytes` by up to a
        // batch's lines.
        while (p.piece.size() < pieceBytes && !p.ended) {
            std::span<const Sample> read;
            if (!p.input(read)) return false;
            if (read.empty()) {
                p.ended = true;
                break;
            }
            for (const Sample& kept : read) {
                Sample sample = kept;
                change(sample);
                appendSampleLine(p.piece, sample, p.next++);
            }
        }
        // The view points into the shared buffer, which the next call clears, so the caller must
        // finish with it first.
        piece = p.piece;
        return true;
    };
}

}  // namespace store
