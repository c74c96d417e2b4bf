/*
 * Three ways to save a project file, differing in whether its bytes arrive whole, from a table or
 * as pieces. Each keeps the recording, replaces the file and, if that fails, withdraws the
 * recording, so that none stays for a file that was not written.
 */
#include "usecases/project_saving.h"

#include "store/file_write.h"

namespace usecases {

bool saveRecorded(const std::string& path, std::string_view bytes, int samples,
                  const history::Recording& recording, history::Kept& kept, int* handle) {
    kept = history::keepRecording(path, bytes, samples, recording);
    int unused = -1;
    if (store::replaceFile(path, bytes, handle ? *handle : unused)) return true;
    history::withdrawKept(recording, kept);
    return false;
}

bool saveTableRecorded(const std::string& path, const store::SampleTable& table,
                       const history::Recording& recording, history::Kept& kept, int* handle) {
    int unused = -1;
    const bool saved = store::replaceFileWith(
        path,
        history::keptPieces(path, table.count, recording, store::projectFilePieces(table), kept),
        handle ? *handle : unused);
    if (!saved) history::withdrawKept(recording, kept);
    return saved;
}

bool savePiecesRecorded(const std::string& path, store::PieceSource pieces,
                        const history::Recording& recording, history::Kept& kept) {
    int unused = -1;
    // The number of samples is not known before the pieces have run, so -1 is passed in its place.
    const bool saved = store::replaceFileWith(
        path, history::keptPieces(path, -1, recording, std::move(pieces), kept), unused);
    if (!saved) history::withdrawKept(recording, kept);
    return saved;
}

}  // namespace usecases
