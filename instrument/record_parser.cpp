/*
 * Checks and reads the meter's record text. isWholeRecord builds on hasSampleKeys and walks the
 * same key table that Get_sample fills the sample from, so a record that passes has a number for
 * each field read. Get_sample itself checks nothing: a caller that reuses one sample must test the
 * record first, or values of the record before it remain.
 */
#include "instrument/record_parser.h"

#include <cstring>

#include "color/standard.h"
#include "store/number_text.h"

namespace instrument {
namespace {

constexpr std::size_t kNameStart = 2;
constexpr std::size_t kNameLength = 4;
constexpr std::size_t kYearAt = 7;
constexpr std::size_t kMonthAt = 12;
constexpr std::size_t kDayAt = 15;
// In "##0007 2006-08-07 X=78.50" position 15 is the day and X= stands at 18. Starting here keeps
// the name out of the key search, since four name bytes such as "X=12" would look like a value.
constexpr std::size_t kKeysFrom = 15;

struct Key {
    std::string_view text;
    double store::Sample::*field;
};
// Upper and lower case differ: stdL= and stdl= fill separate fields. The search takes the first
// occurrence, so no key may be contained in another; "dE=" is not part of "dEh=".
constexpr Key kKeys[] = {
    {"X=", &store::Sample::X},       {"Y=", &store::Sample::Y},
    {"Z=", &store::Sample::Z},       {"stdL=", &store::Sample::stdL},
    {"stdA=", &store::Sample::stdA}, {"stdB=", &store::Sample::stdB},
    {"stdl=", &store::Sample::stdl}, {"stda=", &store::Sample::stda},
    {"stdb=", &store::Sample::stdb}, {"dE=", &store::Sample::dE},
    {"dEh=", &store::Sample::dEh},
};

}  // namespace

int strtodec(std::string_view text, std::string_view key, double& value) {
    // An empty key would be found at position 0 and read whatever number starts the text.
    if (key.empty()) return -1;
    text = text.substr(0, text.find('\0'));
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos) return -1;
    value = store::scanNumber(text, at + key.size());
    return 0;
}

bool hasSampleKeys(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.size() < kDayAt + 2) return false;  // not even a whole date
    const auto digits = [&](std::size_t at, std::size_t count) {
        if (at + count > text.size()) return false;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
        }
        return true;
    };
    if (!digits(kYearAt, 4) || text[kYearAt + 4] != '-' || !digits(kMonthAt, 2) ||
        text[kMonthAt + 2] != '-' || !digits(kDayAt, 2)) {
        return false;
    }
    const int month = store::scanInteger(text, kMonthAt);
    const int day = store::scanInteger(text, kDayAt);
    // The day is not checked against the month, so 2006-02-31 passes.
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    const std::string_view pairs = text.substr(kKeysFrom);
    for (const std::string_view key : {"X=", "Y=", "Z="}) {
        if (pairs.find(key) == std::string_view::npos) return false;
    }
    return true;
}

bool isWholeRecord(std::string_view text) {
    if (!hasSampleKeys(text)) return false;
    text = text.substr(0, text.find('\0'));
    const std::string_view pairs = text.substr(kKeysFrom);
    for (const Key& key : kKeys) {
        const std::size_t at = pairs.find(key.text);
        if (at == std::string_view::npos) return false;
        std::size_t end = 0;
        store::scanNumber(pairs, at + key.text.size(), &end);
        if (end == at + key.text.size()) return false;  // the key, and no number after it
    }
    return true;
}

int Get_sample(std::string_view text, store::Sample& sample) {
    text = text.substr(0, text.find('\0'));

    // The meter sends the four name bytes as they are. A blank would end the name in the project
    // file and a control byte could break its line, so both become '_': the record, the tree and
    // the file then agree.
    std::memset(sample.name, 0, sizeof sample.name);
    // The min keeps substr from throwing when the text is shorter than the start position; a short
    // text gives a short or empty name.
    const std::string_view name = text.substr(std::min(kNameStart, text.size()), kNameLength);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        sample.name[i] = c <= ' ' || c == 0x7F ? '_' : static_cast<char>(c);
    }

    sample.year = store::scanInteger(text, kYearAt);
    sample.month = store::scanInteger(text, kMonthAt);
    sample.day = store::scanInteger(text, kDayAt);

    const std::string_view pairs = text.substr(std::min(kKeysFrom, text.size()));
    for (const Key& key : kKeys)
        strtodec(pairs, key.text, sample.*key.field);

    // A key with no number behind it also reads as 0.0, so it ends here too.
    if (sample.X == 0.0 || sample.Y == 0.0 || sample.Z == 0.0) {
        color::clearDerivedFields(sample);
        return 0;
    }
    color::deriveAgainstOwnStandard(sample);
    // Set after the derivation so that the meter's own totals are what remains: dE=1.72 and
    // dEh=1.26 give dEstar 1.72 and de 1.26.
    sample.dEstar = sample.dE;
    sample.de = sample.dEh;
    return 0;
}

}  // namespace instrument
