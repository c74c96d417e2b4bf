/*
 * Checks and stores sample names and takes marked samples out, working directly on the caller's
 * SampleTable. nameProblem has to run before renameSample, whose false covers only a missing table
 * or sample number, never an unsuitable name.
 */
#include "usecases/sample_edits.h"
#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <string>

#include "store/project_file.h"
#include "text/text.h"

namespace usecases {

QString nameProblem(const QString& name) {
    for (const QChar c : name) {
        if (c.isSpace() || c.category() == QChar::Other_Control) {
            return QCoreApplication::translate("names", "名称中不能有空格或控制字符");
        }
    }
    // The limit counts GBK bytes, not characters: 15 Chinese characters take 30 bytes and pass, 16
    // take 32 and fail.
    const auto bytes = text::toGbk(name);
    if (!bytes) return QCoreApplication::translate("names", "名称中有无法保存的字符");
    if (bytes->size() > store::kNameMaxBytes)
        return QCoreApplication::translate("names", "名称太长：最多31个字节（15个汉字）");
    return {};
}

bool renameSample(store::SampleTable& table, int k, const QString& name) {
    if (!table.records || k < 1 || k > table.count) return false;
    store::Sample& sample = table.records[k - 1];
    const std::string bytes = text::toGbk(name).value_or(std::string());
    std::memset(sample.name, 0, sizeof sample.name);
    std::memcpy(sample.name, bytes.data(), std::min(bytes.size(), sizeof sample.name - 1));
    return true;
}

// doomed[0] is unused, and samples past the vector's end stay. A zeroed name marks a record; count
// keeps its old value until RemapCache has run.
int removeSamples(store::SampleTable& table, const std::vector<bool>& doomed) {
    if (!table.records) return 0;
    int removed = 0;
    for (int k = 1; k <= table.count; ++k) {
        if (static_cast<std::size_t>(k) < doomed.size() && doomed[static_cast<std::size_t>(k)]) {
            std::memset(table.records[k - 1].name, 0, sizeof table.records[k - 1].name);
            ++removed;
        }
    }
    store::RemapCache(table);
    table.count -= removed;
    return removed;
}

}  // namespace usecases
