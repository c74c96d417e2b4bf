// The edits of a project's samples that the program's 改名 and 删除 and vexa-cli's rename and
// delete make alike: a new name checked and stored, checked samples taken out.
#pragma once

#include <QString>
#include <vector>

#include "store/sample_table.h"

namespace usecases {

// Why `name` cannot be a sample's name (blanks or control characters, a character GBK lacks,
// more than 31 bytes), or empty when it can.
QString nameProblem(const QString& name);

// Sample k (from 1) of `table` named `name`, which nameProblem accepts. False for no such sample.
bool renameSample(store::SampleTable& table, int k, const QString& name);

// The samples k (from 1) with doomed[k] taken out of `table`, the others in their order; how
// many went.
int removeSamples(store::SampleTable& table, const std::vector<bool>& doomed);

}  // namespace usecases
