#include "color/batch_statistics.h"

#include <vector>

#include "color/verdicts.h"

namespace color {
namespace {

constexpr double store::Sample::*kStored[kBatchQuantities - 1] = {
    &store::Sample::Lstar,  &store::Sample::astar,  &store::Sample::bstar, &store::Sample::dLstar,
    &store::Sample::dastar, &store::Sample::dbstar, &store::Sample::dEstar};

}  // namespace

int shownQuantities(const FormulaChoice& choice) {
    return choice.formula == Formula::MeterDE ? kBatchQuantities - 1 : kBatchQuantities;
}

double batchQuantity(const store::Sample& sample, int q, const FormulaChoice& choice) {
    if (q >= 0 && q < kBatchQuantities - 1) return sample.*kStored[q];
    return totalDifference(sample, choice);
}

std::string batchQuantityName(int q, const FormulaChoice& choice) {
    if (q >= 0 && q < kBatchQuantities - 1) return kBatchQuantityNames[q];
    return formulaName(choice);
}

BatchStatistics batchStatistics(std::span<const store::Sample> table, std::span<const int> records,
                                const CtrlRecord& ctrl) {
    const FormulaChoice choice = formulaChoice(ctrl);
    BatchStatistics batch;
    std::vector<const store::Sample*> samples;
    samples.reserve(records.size());
    for (const int r : records) {
        if (r >= 0 && static_cast<std::size_t>(r) < table.size()) samples.push_back(&table[r]);
    }
    batch.count = samples.size();
    std::vector<double> column(samples.size());
    for (int q = 0; q < kBatchQuantities; ++q) {
        for (std::size_t i = 0; i < samples.size(); ++i)
            column[i] = batchQuantity(*samples[i], q, choice);
        batch.quantities[static_cast<std::size_t>(q)] = statistics(column);
        if (q == kBatchQuantities - 1) {
            // The total verdicts, from the differences just computed.
            for (const double total : column)
                batch.verdicts.add(colourDifferenceVerdict(total, ctrl));
        }
    }
    return batch;
}

}  // namespace color
