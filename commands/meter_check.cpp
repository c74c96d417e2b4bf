/*
 * Judges the selected sample as a reading of a calibration tile, and reports which tiles are due
 * or failed their last check. CheckMeter passes the sample's XYZ to history::checkTile and shows
 * the differences from the tile's certified values. warnOfDueTileChecks reads the tile states,
 * lists those needing attention and may call CheckMeter itself. Both work on the library in the
 * current directory, and the day of the last warning is kept in the shared command state.
 */
#include "commands/meter_check.h"
#include <QCoreApplication>

#include <QDate>
#include <QDir>
#include <QStringList>

#include "color/colour_space.h"
#include "commands/command_state.h"
#include "history/tiles_library.h"
#include "runtime/dialogs.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "views/view_area.h"

namespace commands {
namespace {

QString title() {
    return QCoreApplication::translate("meter_check", "仪器校验");
}

QString shown(double value) {
    return QString::fromStdString(color::valueText(value, 2));
}

// The text must carry its Z or offset: without one Qt takes it as local time and shifts nothing.
// Text that cannot be parsed gives an empty string.
QString localMinute(const QString& utc) {
    return QDateTime::fromString(utc, Qt::ISODate).toLocalTime().toString("yyyy-MM-dd HH:mm");
}

}  // namespace

void CheckMeter(int, int, void*, int) {
    const QString folder = QDir::currentPath();
    const auto tiles = history::libraryTiles(folder);
    if (!tiles) {
        runtime::MessagePopup(
            title(),
            QCoreApplication::translate("meter_check", "校验砖无法读取：") + tiles.message());
        return;
    }
    if (tiles->empty()) {
        runtime::MessagePopup(
            title(), QCoreApplication::translate("meter_check",
                                                 "库中没有校验砖：请先用 vexa-cli tiles add 添加"));
        return;
    }
    const int k = views::currentSample();
    // Samples count from 1, so k = 1 is Lsample[0]; the range test has to come before the indexing
    // below.
    if (!store::Lsample || k < 1 || k > store::AllSample) {
        runtime::MessagePopup(title(), QCoreApplication::translate(
                                           "meter_check", "请先读入校验砖，并在左侧选中这次读数"));
        return;
    }
    const store::Sample& reading = store::Lsample[k - 1];
    QStringList names;
    for (const history::Tile& t : *tiles)
        names << t.name;
    // With a single tile no question is asked and index 0 stands.
    int chosen = 0;
    if (names.size() > 1) {
        chosen = runtime::ChoicePopup(
            title(),
            QCoreApplication::translate("meter_check", "读数 %1 是哪块校验砖的？")
                .arg(text::fromGbk(reading.name)),
            names + QStringList{QCoreApplication::translate("meter_check", "取消")},
            static_cast<int>(names.size()));
        // The cancel entry follows the names: with three tiles, 0 to 2 pick a tile and 3 leaves
        // before any check is made.
        if (chosen >= names.size()) return;
    }
    const history::Tile& tile = (*tiles)[static_cast<std::size_t>(chosen)];
    const auto checked =
        history::checkTile(folder, tile.name, {reading.X, reading.Y, reading.Z}, QString());
    if (!checked) {
        runtime::MessagePopup(
            title(),
            QCoreApplication::translate("meter_check", "校验未能记下：") + checked.message());
        return;
    }
    // All values go into one arg call, so a "%2" inside a tile's name is not taken for a
    // placeholder. Differences are reading minus certified: 95.20 read on a tile certified 95.00
    // gives dL* +0.20, lighter than certified.
    runtime::MessagePopup(
        title(),
        QCoreApplication::translate(
            "meter_check",
            "%1：ΔE*ab %2 %3（容差 %4）\ndL* %5  da* %6  db* %7\n读数 %8 已记入校验记录")
            .arg(tile.name, shown(checked->dE), checked->verdict, shown(tile.tolerance),
                 shown(checked->reading.L - tile.certified.L),
                 shown(checked->reading.a - tile.certified.a),
                 shown(checked->reading.b - tile.certified.b), text::fromGbk(reading.name)));
}

void warnOfDueTileChecks() {
    QDate& warned = commandState().tilesWarnedOn;  // once a day
    const QDate today = QDate::currentDate();
    if (warned == today) return;
    const auto states =
        history::tileStates(QDir::currentPath(), QDateTime::currentDateTimeUtc(), false);
    // Leaves the day unmarked, so the next call tries again.
    if (!states) return;
    QStringList due;
    for (const history::TileState& s : *states) {
        // A failed last check is listed even when the tile is not due, and comes first so that a
        // tile gets one line only.
        if (s.last && !history::passed(*s.last)) {
            due << QCoreApplication::translate("meter_check", "%1 上次校验 %2 超差")
                       .arg(s.tile.name, localMinute(s.last->checkedAt));
        } else if (s.due) {
            due << (s.last ? QCoreApplication::translate("meter_check", "%1 到期（上次 %2）")
                                 .arg(s.tile.name, localMinute(s.last->checkedAt))
                           : QCoreApplication::translate("meter_check", "%1 从未校验")
                                 .arg(s.tile.name));
        }
    }
    // Marked even when nothing is due, and before the question, so neither answer brings it back
    // today.
    warned = today;
    if (due.isEmpty()) return;
    // Offered first: the tile's reading on show is checked now; else the reading goes on and
    // the tile can be read and checked with 接口 > 仪器校验….
    if (runtime::ChoicePopup(
            title(),
            QCoreApplication::translate("meter_check", "仪器需要校验：\n") + due.join("\n") +
                QCoreApplication::translate(
                    "meter_check",
                    "\n\n先校验：以左侧选中的校验砖读数校验仪器；也可先读入校验砖，"
                    "再用 接口 > 仪器校验… 记下这次校验。"),
            {QCoreApplication::translate("meter_check", "先校验(&C)"),
             QCoreApplication::translate("meter_check", "直接读数")},
            1) == 0)
        CheckMeter(0, 0, nullptr, 0);
}

}  // namespace commands
