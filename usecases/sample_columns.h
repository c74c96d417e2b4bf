// The columns of a table of samples as the exports give them, once for the CSV file and the
// Excel workbook: their titles, and each sample's cells (a number with the decimals shown, a
// word, a verdict with its colour, a name from outside).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "color/shade_sort.h"
#include "color/verdicts.h"
#include "usecases/samples_csv.h"

namespace usecases {

struct SampleCell {
    enum class Kind {
        Number,  // text is the value as shown (empty where it does not exist)
        Word,    // a word of the program's (a direction, a verdict, a shade code)
        Name,    // text from outside (a sample's or a standard's name): a CSV file guards it
        Date,    // YYYY-MM-DD
    } kind = Kind::Word;
    std::string text;
    int decimals = 0;                       // Number
    std::optional<color::Verdict> verdict;  // a word that judges: shown in its colour
};

// The samples a request writes, in turn: from its table, or from its pieces as they are read.
class ChosenSamples {
  public:
    explicit ChosenSamples(const SamplesCsv& request) : r_(request) {}
    // The next one and its number (from 1) into `sample` and `k`; `sample` null after the last.
    // False when the pieces cannot be had.
    bool next(const store::Sample*& sample, int& k);

  private:
    const SamplesCsv& r_;
    std::size_t next_ = 0;  // of r_.samples
    std::span<const store::Sample> piece_;
    std::size_t inPiece_ = 0;
    int number_ = 0;  // of the pieces' samples, the last one given
    bool ended_ = false;
};

// The titles of the columns `request` asks for (序号, 样品, 时间, ...).
std::vector<std::string> sampleColumnTitles(const SamplesCsv& request);

// Makes the cells of each sample of one request.
class SampleRowMaker {
  public:
    explicit SampleRowMaker(const SamplesCsv& request);
    // The cells of sample `k` (from 1) into `cells` (cleared first; its strings are reused).
    void cells(const store::Sample& sample, int k, std::vector<SampleCell>& cells) const;

  private:
    const SamplesCsv& r_;
    color::ShadeSorting shadeSorting_;
    color::FormulaChoice formula_;
};

}  // namespace usecases
