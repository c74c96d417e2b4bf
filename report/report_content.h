// What the test report of one sample says, row by row, as a report document.
#pragma once

#include <QString>
#include <memory>
#include <string_view>

#include "color/colour_space.h"
#include "color/named_standard.h"
#include "color/settings_record.h"
#include "report/attestation.h"
#include "report/report_document.h"
#include "store/sample.h"
#include "text/language.h"

namespace report {

// The maker's web address for the page footer: the first line of "report.ini" in the working
// directory, empty when there is none.
QString makerWebAddress();
// The web address a report.ini holding `text` gives: its first line, trimmed.
QString webAddressFromText(std::string_view text);

// The report document of `sample` judged by `ctrl`, ready to print, with the project's notes
// under 备注 and the values of the colour space `space` (the sample's, their differences and
// the standard's); null when no document can be made.
// `named`: the library standard the project was judged against, named where the sample was.
// `attestation`: who tested (after 测试人) and the signatures of the sample, under it.
// `wording`: the report's language, Chinese, English or both (each caption Chinese first).
std::unique_ptr<report::ReportDocument> buildReport(
    const store::Sample& sample, const color::CtrlRecord& ctrl, const QString& webAddress,
    const QString& notes = {}, color::ColourSpace space = color::ColourSpace::Cie1976,
    const color::NamedStandard* named = nullptr, const Attestation& attestation = {},
    text::Wording wording = text::Wording::Chinese);

}  // namespace report
