// One recorded sample: where it was saved, what was measured, what it was judged against and
// the verdict, by which workstation and when.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "color/named_standard.h"
#include "color/settings_record.h"
#include "store/sample.h"

namespace history {

struct HistoryRow {
    QString project;      // the project file's full path
    QString projectName;  // its file name
    QString sample;       // the sample's name
    QString measured;     // its date, YYYY-MM-DD
    double X = 0, Y = 0, Z = 0;
    double L = 0, a = 0, b = 0, dL = 0, da = 0, db = 0, dE = 0;
    QString formula;                  // the formula of the verdict ("dE*", "ΔE00", ...)
    std::optional<double> formulaDE;  // its difference, where it is not dE*
    double standardL = 0, standardA = 0, standardB = 0;
    double dEPass = 0, dECast = 0, dLTol = 0, daTol = 0, dbTol = 0;
    QString verdict;  // the total verdict's word (color::verdictUtf8)
    QString workstation;
    QString recorded;      // when it was recorded, ISO 8601 UTC
    QString capture;       // the capture file it came from, if from the meter
    QString operatorName;  // who measured: the settings' operator=, else the system's user
    // The library standard the sample was judged against and its version; empty where it was
    // judged against a standard of no name.
    QString standard;
    std::optional<double> standardVersion;
    // The whole judgement as one text (judgementText): what the lab's record compares and keeps.
    QString judgement;
};

// What process control reads of a recorded sample: where it is, what was measured and its
// differences, and when it was recorded. A fifth of a whole row's size, so a series of 100,000
// is read in a third of the time.
struct SeriesRow {
    QString project, sample, measured, recorded;
    double X = 0, Y = 0, Z = 0;
    double L = 0, a = 0, b = 0, dL = 0, da = 0, db = 0, dE = 0;
    QString standard;  // the library standard it was last judged against; empty for none
    // The whole row's fields it has (the rest empty): for opening its project at its sample.
    HistoryRow asHistoryRow() const;
    // Its numbers in the order of kSeriesColumns, after the four texts (the standard follows).
    std::array<double*, 10> numbers() { return {&X, &Y, &Z, &L, &a, &b, &dL, &da, &db, &dE}; }
};
// Its columns of the measurements, in that order (the series index carries every one of them, so
// that a standard's series is read from the index alone).
inline constexpr const char* kSeriesColumns =
    "project, sample, measured, recorded, x, y, z, lstar, astar, bstar, dlstar, dastar, dbstar, "
    "destar, standard";

// The rows of samples table[r] for r in `records` (0-based; all when empty) of the project at
// `projectPath`, judged by `ctrl`, recorded now by this workstation.
// `named`: the library standard the project was judged against; a row names it where its sample
// was judged against it.
std::vector<HistoryRow> rowsOf(const QString& projectPath, std::span<const store::Sample> table,
                               std::span<const int> records, const color::CtrlRecord& ctrl,
                               const QString& capture = {},
                               const color::NamedStandard* named = nullptr);

}  // namespace history
