// Averaging readings of one sample into a sample of their own, as 编辑 > 合并平均… and
// `vexa-cli average` both do: the figures of color/averaging.h, and the average as a sample
// judged against its readings' standard; and every set of readings that share a name at once.
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "color/averaging.h"
#include "color/settings_record.h"
#include "store/sample.h"

namespace usecases {

struct SampleAverage {
    color::Averaged figures;
    store::Sample sample;  // the average: the mean X, Y, Z, judged as any sample
};

// The average of `readings` named `name` (GBK bytes; empty: the first reading's name with
// "-均值", cut to fit). Its date and standard are the first reading's; every derived value
// comes from the colour library's calculation of its X, Y, Z against that standard. Nothing,
// with `problem`, for fewer than two readings or a name that does not fit a sample's.
std::optional<SampleAverage> averageSamples(std::span<const store::Sample> readings,
                                            const color::CtrlRecord& ctrl, double fraction,
                                            const std::string& name, std::string& problem);

// The sets of readings that share a name, in the order their names first appear, each as the
// 0-based positions of its readings.
std::vector<std::vector<int>> readingsByName(std::span<const store::Sample> samples);

// The figures as one JSON object: n, used, outliers (1-based positions in the set given), X, Y,
// Z, L, a, b, mcdm, s_L, s_a, s_b, needed; `name` (UTF-8) first where it is given.
std::string averageJson(const color::Averaged& figures, const std::string& name = {});

// An average with the readings it was made of.
struct AverageNote {
    std::vector<store::Sample> readings;
    SampleAverage average;
};

// Notes in the lab's record which readings each average of the project at `project` (its full
// path) was made of, and which were set aside: an "averaged" event each, naming every reading
// (its measurement's number where the history holds it, and its name, date and X, Y, Z) and the
// average by its name, date and X, Y, Z; all in one transaction. False, with `problem`, when
// the history in force cannot take them; true with the history off.
bool noteAverages(const QString& folder, const QString& project, std::span<const AverageNote> notes,
                  std::string& problem);

// The figures as the listing's lines ("读数\t5", "剔除\t6", ..., "所需读数\t6").
std::string averageListing(const color::Averaged& figures);

}  // namespace usecases
