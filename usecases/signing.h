// A signature of a project's judgements: who signs, what it means (审核 or 批准), and a digest
// of the judgements signed, kept as an event of the lab's record.
#pragma once

#include <QString>
#include <span>
#include <vector>

#include "history/history_row.h"
#include "usecases/history_in_force.h"

namespace usecases {

// The meanings a signature may have.
inline constexpr const char* kSignatureMeanings[] = {"审核", "批准"};
bool isSignatureMeaning(const QString& meaning);

// Signs the judgements of `rows` (a project's samples as a save records them) in the history in
// force of `folder`, as `signer`: every row must be a measurement the history holds (saved
// first). False with `failure` (its problem naming the first sample not held) otherwise.
bool signJudgements(const QString& folder, const QString& project,
                    const std::vector<history::HistoryRow>& rows, const QString& meaning,
                    const QString& signer, HistoryFailure& failure);

}  // namespace usecases
