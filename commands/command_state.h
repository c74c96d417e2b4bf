// What the commands remember from one command to the next, in one place with one owner: the
// lines a save would drop, the last search, whether the operator has been told the history waits.
// reset() puts it back as the program starts.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "usecases/sample_averaging.h"

namespace commands {

struct CommandState {
    // What a save of the open project would drop: the lines of its file that opening did not
    // read ("文件第 5 行后还有 7 行未读入"); empty when the file was read whole. Set when a
    // project opens, cleared once a save has written what the program holds.
    QString unreadLines;
    // What 查找 looked for last, for 查找下一个 (F3).
    QString lastSearch;
    // A notice that the history could not be reached is out; said once until it is reached.
    bool historyWaiting = false;
    // Averages added to the open project since its last save, with their readings: the lab's
    // record notes what each was made of once the project is saved. Dropped when another
    // project opens.
    std::vector<usecases::AverageNote> averagesToNote;
    // The day 读数 last said which tiles' checks are due: said once a day.
    QDate tilesWarnedOn;

    void reset() { *this = CommandState(); }
};

CommandState& commandState();

}  // namespace commands
