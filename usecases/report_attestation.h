// Who tested and who signed, for a report of some of a project's samples: the operator of this
// workstation and the signatures the lab's record holds of those samples.
#pragma once

#include <QString>
#include <vector>

#include "history/history_row.h"
#include "report/attestation.h"
#include "text/language.h"

namespace usecases {

// `rows`: the reported samples as a save records them. A history that is off gives no
// signatures; one that cannot be read says so in place of them. The lines in the report's
// `wording`.
report::Attestation reportAttestation(const QString& folder, const QString& project,
                                      const std::vector<history::HistoryRow>& rows,
                                      text::Wording wording);

}  // namespace usecases
