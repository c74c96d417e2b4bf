// A project file rewritten a piece at a time: each sample of the file at `path` read, changed
// and formatted again (the header, then the lines numbered from 0, as a save writes a table's),
// so a large project is rewritten without its samples ever being held together.
#pragma once

#include <functional>
#include <string>

#include "store/file_write.h"
#include "store/sample.h"

namespace store {

// The source fails when the file cannot be read or a piece's samples cannot be had.
PieceSource rewrittenPieces(const std::string& path, std::function<void(Sample&)> change,
                            std::size_t pieceBytes = 1u << 20);

}  // namespace store
