#include "commands/agreement_command.h"
#include <QCoreApplication>

#include <QFileInfo>
#include <string>

#include "runtime/dialogs.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "usecases/meter_agreement.h"

namespace commands {
namespace {

QString title() {
    return QCoreApplication::translate("agreement", "仪器一致性");
}

// The samples of the project the operator picks for `which` meter; false when none is picked
// or it cannot be read (said).
bool pickProject(const QString& which, store::SampleTable& table, QString& name) {
    std::string path;
    if (runtime::FileSelectPopup(
            "", "*.col",
            QCoreApplication::translate("agreement", "仪器一致性：%1的工程").arg(which),
            runtime::VAL_LOAD_BUTTON, path) == 0)
        return false;
    int count = 0;
    if (store::ChekSampleNumber(path, count) != 0 || store::MapCache(table, path, count) != 0) {
        runtime::MessagePopup(title(), QCoreApplication::translate("agreement", "无法读取工程：") +
                                           text::fromPath(path));
        return false;
    }
    name = QFileInfo(text::fromPath(path)).fileName();
    return true;
}

// The listing's tab-separated lines as tables, each cell in its column (a message shows tabs
// as wrapped runs of blanks): a table for each run of lines of as many cells (the pairs, then
// the figures), the names whole, the numbers right-aligned.
QString asTables(const QString& listing) {
    QString html;
    qsizetype columns = 0;
    for (const QString& line : listing.split('\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split('\t');
        if (cells.size() != columns) {
            if (columns > 0) html += "</table>";
            html += "<table cellspacing=0 cellpadding=3>";
            columns = cells.size();
        }
        html += "<tr>";
        for (qsizetype i = 0; i < cells.size(); ++i) {
            QString cell = cells[i].toHtmlEscaped();
            if (i == 0) cell.replace(' ', "&nbsp;");  // "平均 ΔE00" on one line
            html += QString("<td%1>%2</td>").arg(i > 0 ? " align=right" : "", cell);
        }
        html += "</tr>";
    }
    return columns > 0 ? html + "</table>" : html;
}

std::span<const store::Sample> samplesOf(const store::SampleTable& table) {
    return table.records ? std::span<const store::Sample>(table.records.get(),
                                                          static_cast<std::size_t>(table.count))
                         : std::span<const store::Sample>();
}

}  // namespace

void ShowMeterAgreement(int, int, void*, int) {
    store::SampleTable a, b;
    QString nameA, nameB;
    if (!pickProject(QCoreApplication::translate("agreement", "仪器 A"), a, nameA) ||
        !pickProject(QCoreApplication::translate("agreement", "仪器 B"), b, nameB))
        return;
    const color::Agreement agreement = usecases::projectsAgreement(samplesOf(a), samplesOf(b));
    if (agreement.pairs.empty()) {
        runtime::MessagePopup(
            title(), QCoreApplication::translate("agreement", "%1 与 %2 没有同名的样品，无从比较")
                         .arg(nameA, nameB));
        return;
    }
    runtime::MessagePopup(
        title(),
        QCoreApplication::translate("agreement", "<p>仪器 A：%1<br>仪器 B：%2（B 相对 A）</p>%3")
            .arg(nameA.toHtmlEscaped(), nameB.toHtmlEscaped(),
                 asTables(QString::fromStdString(usecases::agreementListing(agreement)))));
}

}  // namespace commands
