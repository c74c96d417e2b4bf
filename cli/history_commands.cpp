// history: the lab's measurement history from the command line (import, query, stats, sync),
// and the recording of the projects the other commands write.
#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>

#include <algorithm>
#include <functional>

#include "cli/command_support.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/history_rows.h"
#include "color/batch_statistics.h"
#include "color/statistics.h"
#include "color/verdicts.h"
#include "history/history_database.h"
#include "history/history_statistics.h"
#include "history/location.h"
#include "history/recorder.h"
#include "history/save_recording.h"
#include "store/file_write.h"
#include "store/number_text.h"
#include "usecases/lab_record.h"
#include "usecases/project_saving.h"

namespace cli {
namespace {

// The tolerances in force in the working folder, quietly: the history records them as they are.
color::CtrlRecord settingsInForce() {
    // The result is dereferenced without a test: no settings file is named here, and the call is
    // relied on to give a record in that case.
    return *settingsFrom(std::nullopt, true);
}

// A history that cannot be reached is said in one line; the command's own work stands.
void sayOutcome(const history::RecordResult& result) {
    using history::Outcome;
    // The three notices about the queue don't depend on the outcome, so even a recorded save can
    // print them, and one call may print several lines. Nothing is returned: each caller derives
    // its own exit status from the outcome.
    if (!result.queueSetAside.isEmpty()) {
        std::fprintf(stderr, "vexa-cli: the queue %s was damaged: kept as %s, a new one started\n",
                     history::kQueueFileName, qPrintable(result.queueSetAside));
    }
    if (result.refused > 0) {
        std::fprintf(stderr,
                     "vexa-cli: the history refused %d samples (%s); they are set aside in %s "
                     "(vexa-cli history queue lists them)\n",
                     result.refused, qPrintable(result.refusedReason), history::kQueueFileName);
    }
    if (result.entriesSetAside > 0) {
        std::fprintf(stderr,
                     "vexa-cli: %d saves kept in %s cannot be read back (%s); they are set aside "
                     "there (vexa-cli history queue lists them) and their samples are in their "
                     "project files (vexa-cli history import records them)\n",
                     result.entriesSetAside, history::kQueueFileName,
                     qPrintable(result.entrySetAside));
    }
    // A negative count means that the number waiting is not known: 12 gives "12 samples wait", -1
    // gives "an unknown number of samples wait".
    if (result.outcome == Outcome::Queued) {
        const std::string waiting = result.waiting >= 0 ? std::to_string(result.waiting)
                                                        : std::string("an unknown number of");
        // Which of the two failed: the queue's own problems start with "queue: ".
        if (result.problem.startsWith("queue: ")) {
            // The prefix "queue: " is 7 characters long and is cut off, as the sentence already
            // names the queue: "queue: disk full" is shown as "disk full". A changed prefix needs
            // both the test and this number changed.
            std::fprintf(stderr, "vexa-cli: the queue failed (%s): %s samples wait in %s\n",
                         qPrintable(result.problem.mid(7)), waiting.c_str(),
                         history::kQueueFileName);
        } else {
            std::fprintf(stderr, "vexa-cli: history not reached (%s): %s samples wait in %s\n",
                         qPrintable(result.problem), waiting.c_str(), history::kQueueFileName);
        }
    } else if (result.outcome == Outcome::Failed) {
        // Recorded and Off reach no branch and add no line here; syncQueue turns Off into an error
        // itself before it calls this.
        std::fprintf(stderr, "vexa-cli: history not recorded: %s\n", qPrintable(result.problem));
    }
}

std::string number(double value, int decimals) {
    std::string text;
    store::appendFixed(text, value, decimals);
    return text;
}

// Rows are gathered into one string and written in a single step at the end, either to the CSV
// file or to the standard output, so a failed search leaves neither half done.
int query(const Arguments& args) {
    const auto filter = historyFilterOf(args);
    if (!filter) return 2;
    // The output path is checked before the history is searched, so an unacceptable path costs no
    // database read and prints no rows.
    if (const auto csv = args.value("--csv"); csv && !outputAllowed(*csv, args)) return 2;
    const auto rows = findHistoryRows(*filter);
    if (!rows) return 1;
    const auto csv = args.value("--csv");
    // The presence of --csv decides the whole format: comma, byte order mark and CRLF line ends
    // for the file, tab and LF for the terminal.
    const char separator = csv ? ',' : '\t';
    // The 20 titles must stay in step with the cells built in the loop below: three for identity
    // and time, ten numbers, then seven from the formula to the operator. A column added in one
    // place only shifts those after it.
    const QStringList titles = {"工程", "样品",   "时间",     "X",        "Y",
                                "Z",    "L*",     "a*",       "b*",       "dL*",
                                "da*",  "db*",    "dE*",      "公式",     "公式色差",
                                "判定", "工作站", "记录时间", "采集文件", "操作员"};
    // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding; without it the Chinese titles may be read in a local code page.
    std::string out = csv ? "\xEF\xBB\xBF" : "";
    out += titles.join(separator).toStdString() + (csv ? "\r\n" : "\n");
    // Names and paths come from files: safe for a spreadsheet, or for the terminal.
    const auto field = [&](const QString& text) {
        return csv ? csvField(text.toStdString()) : visibleText(text);
    };
    for (const history::HistoryRow& r : *rows) {
        std::string line =
            field(r.project) + separator + field(r.sample) + separator + r.measured.toStdString();
        // The order of this list is that of the titles X to dE*, each with two decimals; the
        // formula's own difference gets four below.
        for (const double v : {r.X, r.Y, r.Z, r.L, r.a, r.b, r.dL, r.da, r.db, r.dE})
            line += separator + number(v, 2);
        // A row without a formula difference gets an empty cell, but its separator is still
        // written, which keeps the verdict in the 16th column.
        line += separator + field(r.formula) + separator +
                (r.formulaDE ? number(*r.formulaDE, 4) : std::string()) + separator +
                field(r.verdict) + separator + field(r.workstation) + separator +
                r.recorded.toStdString() + separator + field(r.capture) + separator +
                field(r.operatorName);
        out += line + (csv ? "\r\n" : "\n");
    }
    if (csv) {
        // The file is replaced only once all rows are in the string. A search that matches nothing
        // still gives a file, holding the title line alone.
        if (!store::replaceFile(*csv, out)) return fail("cannot write " + *csv);
        return 0;
    }
    return writeListing(out);
}

// Both the filter and the wording are settled before the database is asked, so a mistake in the
// options ends with status 2 and no search.
int stats(const Arguments& args) {
    const auto filter = historyFilterOf(args);
    if (!filter) return 2;
    const std::optional<text::Wording> wording = chosenWording(args);
    if (!wording) return 2;
    const auto statistics = findHistoryStatistics(*filter);
    if (!statistics) return 1;
    CoreWords words(*wording);
    // The title line takes its first cell from the chosen wording and the others from
    // kBatchQuantityNames as they are; the rows of statisticRowsListing must follow the same order
    // of quantities for the columns to match.
    std::string out = words.say(QT_TRANSLATE_NOOP("cli", "统计"));
    for (const char* name : color::kBatchQuantityNames)
        out += std::string("\t") + name;
    out += '\n';
    // Titles, counts and numbers only: no name the words could touch.
    return writeListing(out + words(statisticRowsListing(statistics->quantities) +
                                    verdictCountsListing(statistics->verdicts)));
}

// The first positional argument is the word "import" itself, which historyCommand has already
// read, so the files begin at the second. With no file after it the usage is shown.
int import(const Arguments& args) {
    const std::vector<std::string> files(args.positional().begin() + 1, args.positional().end());
    if (files.empty()) return usageFailure("history");
    const color::CtrlRecord ctrl = settingsInForce();
    int added = 0, failed = 0;
    // All files are handed over in one call, and the loop pairs results[i] with files[i]; this
    // relies on one result for each file, in the order given.
    const std::vector<history::RecordResult> results =
        history::recordProjectFiles(files, ctrl, here());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const history::RecordResult& result = results[i];
        // With the history off no file can be recorded, so the command ends at the first such
        // result instead of repeating it for each file.
        if (result.outcome == history::Outcome::Off) return fail("the history is off");
        // Only Recorded counts as success here; a result that was merely queued is a failure too.
        // The loop goes on, so one bad file does not hide the results of the others.
        if (result.outcome != history::Outcome::Recorded) {
            ++failed;
            std::fprintf(stderr, "vexa-cli: %s: %s\n", files[i].c_str(),
                         qPrintable(result.problem));
            continue;
        }
        added += result.added;
    }
    // With three files of which one failed, the line counts the samples of the other two, says
    // "from 2 files", and the exit status is 1.
    std::fprintf(stderr, "%d samples added from %zu files\n", added, files.size() - failed);
    return failed == 0 ? 0 : 1;
}

int syncQueue() {
    // The location is looked up first for its own message: a history that is wrongly set up is
    // told apart from one that is off or can't be reached.
    if (const auto location = history::locateHistory(here()); !location)
        return fail(location.message().toStdString());
    const history::RecordResult result = history::sync(here());
    if (result.outcome == history::Outcome::Off) return fail("the history is off");
    // This comes before the test of the outcome, so that refused samples and saves set aside are
    // told even when the sending itself succeeded.
    sayOutcome(result);
    // Samples still waiting make the command fail, so a script can repeat it until the status is
    // 0.
    if (result.outcome != history::Outcome::Recorded) return 1;
    std::fprintf(stderr, "%d samples sent\n", result.added);
    return 0;
}

// What waits in the local queue, every row the history refused with its reason, and every save
// kept there that could not be read back.
int listQueue() {
    // Nothing is printed until the three reads below have succeeded: a failure in the last one
    // gives an error and no partial listing.
    const auto waiting = history::queuedCount(here());
    if (!waiting)
        return fail("cannot read the queue " + std::string(history::kQueueFileName) + ": " +
                    waiting.message().toStdString());
    const auto refused = history::refusedRows(here());
    if (!refused) return fail("cannot read the refused rows: " + refused.message().toStdString());
    // The waiting and refused counts are given even when they are 0. A count line has two columns;
    // a refused sample's line begins with the same word but has six, which lets a reader of the
    // output tell them apart.
    std::string out = "等待发送\t" + std::to_string(*waiting) + "\n";
    out += "拒收\t" + std::to_string(refused->size()) + "\n";
    for (const history::RefusedRow& r : *refused) {
        // Names and reasons come from files and servers: shown, never obeyed by the terminal.
        out += "拒收\t" + visibleText(r.refusedAt) + "\t" + visibleText(r.row.project) + "\t" +
               visibleText(r.row.sample) + "\t" + visibleText(r.row.measured) + "\t" +
               visibleText(r.reason) + "\n";
    }
    // Saves that could not be read back: only when there are any.
    const auto unreadable = history::entriesSetAside(here());
    if (!unreadable)
        return fail("cannot read the saves set aside: " + unreadable.message().toStdString());
    if (!unreadable->empty()) out += "无法读取\t" + std::to_string(unreadable->size()) + "\n";
    // These lines have four columns, without sample or measuring time: the entry set aside stands
    // for a whole save, not for one sample.
    for (const history::EntrySetAside& e : *unreadable) {
        out += "无法读取\t" + visibleText(e.setAsideAt) + "\t" + visibleText(e.project) + "\t" +
               visibleText(e.reason) + "\n";
    }
    return writeListing(out);
}

// A failure to reach the history in force, said in one line; the exit status.
int historyFailed(const usecases::HistoryFailure& failure) {
    using Step = usecases::HistoryFailure::Step;
    // A history that can't be located is a matter of settings and ends with 2, as wrong options
    // do. Any step other than Located and Opened falls through to the message about reading, so
    // this is to be called only after a failure.
    if (failure.step == Step::Located) return fail(failure.problem.toStdString(), 2);
    if (failure.step == Step::Opened)
        return fail("cannot open the history " + failure.where.toStdString() + ": " +
                    failure.problem.toStdString());
    return fail("cannot read the history: " + failure.problem.toStdString());
}

// The chain of events walked: exit 0 when whole, 1 naming the first event that does not match.
int verify() {
    // A check that could not be made and a chain found broken take different ways: the first goes
    // through historyFailed, the second prints the finding.
    usecases::HistoryFailure failure;
    const auto found = usecases::verifyLabRecord(here(), failure);
    if (!found) return historyFailed(failure);
    const std::string line = usecases::verificationText(*found).toStdString() + "\n";
    if (found->firstBroken) {
        // The same sentence goes to the error output when the chain is broken and to the standard
        // output when it is whole, so a pipe receives only the good result.
        std::fputs(line.c_str(), stderr);
        return 1;
    }
    return writeListing(line);
}

// A JSON value of an event's old or new value: the object it holds, else its text, else null.
QJsonValue valueOf(const QString& text) {
    // Only JSON objects are unfolded: {"L":50} becomes a nested object, while [1,2] and plain
    // words such as "red" remain strings. Text that does not parse gives a document holding no
    // object, so it too remains a string rather than an error.
    if (text.isEmpty()) return QJsonValue::Null;
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8());
    return json.isObject() ? QJsonValue(json.object()) : QJsonValue(text);
}

// The events of the lab's record, oldest first.
int log(const Arguments& args) {
    history::EventFilter filter;
    filter.sample = QString::fromStdString(args.value("--sample").value_or(""));
    filter.project = QString::fromStdString(args.value("--project").value_or(""));
    filter.from = QString::fromStdString(args.value("--from").value_or(""));
    filter.to = QString::fromStdString(args.value("--to").value_or(""));
    for (const QString& date : {filter.from, filter.to}) {
        // The parse checks the calendar as well as the pattern, so a 30th of February is refused.
        // An option left out is an empty string and skips the check.
        if (!date.isEmpty() && !QDate::fromString(date, "yyyy-MM-dd").isValid())
            return fail("a date is YYYY-MM-DD: " + date.toStdString(), 2);
    }
    usecases::HistoryFailure failure;
    const auto entries = usecases::labLog(here(), filter, failure);
    if (!entries) return historyFailed(failure);
    // The JSON carries kind and time as the event holds them, for programs; the table below passes
    // them through localTime and eventKindWord, for people.
    if (args.has("--json")) {
        QJsonArray list;
        for (const usecases::LogEntry& entry : *entries) {
            const history::Event& e = entry.event;
            QJsonObject object{{"id", e.id},
                               {"kind", e.kind},
                               {"time", e.time},
                               {"operator", e.operatorName},
                               {"workstation", e.workstation},
                               {"project", e.project},
                               {"sample", e.sample},
                               {"old", valueOf(entry.oldValue)},
                               {"new", valueOf(entry.newValue)}};
            // The measurement key is in each object, null where the event belongs to none, whereas
            // the reason key is there only when a reason was given. Programs reading the output
            // must allow for both.
            object["measurement"] = e.measurement ? QJsonValue(*e.measurement) : QJsonValue();
            if (!e.reason.isEmpty()) object["reason"] = e.reason;
            list.append(object);
        }
        return writeListing(QJsonDocument(list).toJson(QJsonDocument::Indented).toStdString());
    }
    // Seven titles, matched by the seven cells below; without any event the title line is still
    // printed.
    std::string out = "时间\t事件\t样品\t工程\t操作员\t工作站\t内容\n";
    for (const usecases::LogEntry& entry : *entries) {
        const history::Event& e = entry.event;
        out += usecases::localTime(e.time).toStdString() + "\t" +
               usecases::eventKindWord(e.kind).toStdString() + "\t" + visibleText(e.sample) + "\t" +
               visibleText(e.project) + "\t" + visibleText(e.operatorName) + "\t" +
               visibleText(e.workstation) + "\t" + visibleText(usecases::eventSummary(entry)) +
               "\n";
    }
    return writeListing(out);
}

}  // namespace

namespace {

// A save and its recording, by `save`; what became of them.
SavedProject savedAndRecorded(
    const std::string& capture,
    const std::function<bool(const history::Recording&, history::Kept&)>& save,
    const color::CtrlRecord* judgedBy = nullptr) {
    // A null judgedBy means the settings in force, read at the moment of the save. The capture
    // path is empty for projects that don't come from the meter.
    const history::Recording recording{judgedBy ? *judgedBy : settingsInForce(),
                                       QString::fromStdString(capture), here(),
                                       history::Unchanged::Skip};
    history::Kept kept;
    // The callback writes the project and fills `kept`, which sendKept needs afterwards. If it
    // fails nothing is sent, so the history is not told of a project that was not written.
    if (!save(recording, kept)) {
        return SavedProject::NotWritten;
    }
    const history::RecordResult result = history::sendKept(kept);
    sayOutcome(result);
    // A queued result counts as written, since its samples wait to be sent, and so does a history
    // that is off. Only Failed, where the samples are in neither place, is passed on as
    // NotRecorded.
    return result.outcome == history::Outcome::Failed ? SavedProject::NotRecorded
                                                      : SavedProject::Written;
}

}  // namespace

// For a project already made into bytes: the number of samples is given separately, and no
// judgement can be passed, so the settings in force are recorded. The lambda holds its arguments
// by reference, which is sound because it is called before savedAndRecorded returns.
SavedProject saveProjectFile(const std::string& path, std::string_view bytes, int samples,
                             const std::string& capture) {
    return savedAndRecorded(capture, [&](const history::Recording& recording, history::Kept& kept) {
        return usecases::saveRecorded(path, bytes, samples, recording, kept);
    });
}

// For an edited or imported table. Pass `judgedBy` to keep the limits of a library standard; null
// records the settings in force, which may differ from those the samples were judged with.
SavedProject saveTable(const std::string& path, const store::SampleTable& table,
                       const color::CtrlRecord* judgedBy) {
    return savedAndRecorded(
        {},
        [&](const history::Recording& recording, history::Kept& kept) {
            return usecases::saveTableRecorded(path, table, recording, kept);
        },
        judgedBy);
}

// The source is moved out when the save runs, so the callback can serve one call only;
// savedAndRecorded must not be made to retry it.
SavedProject savePieces(const std::string& path, store::PieceSource pieces,
                        const color::CtrlRecord* judgedBy, const std::string& capture) {
    return savedAndRecorded(
        capture,
        [&](const history::Recording& recording, history::Kept& kept) {
            return usecases::savePiecesRecorded(path, std::move(pieces), recording, kept);
        },
        judgedBy);
}

// NotRecorded gives status 1 although the file is in place, so a status other than 0 does not mean
// that nothing was written.
int savedStatus(SavedProject saved, const std::string& path) {
    switch (saved) {
        case SavedProject::Written: return 0;
        case SavedProject::NotWritten: return fail("cannot write " + path);
        case SavedProject::NotRecorded:
            return fail(path + " is saved, but its samples are in no history and no queue", 1);
    }
    // Reached only by a value outside the three cases, which is treated as a failure.
    return 1;
}

int historyCommand(const Arguments& args) {
    // At least one positional argument must have been ensured before the call.
    const std::string& what = args.positional()[0];
    // Import is handled ahead of the count below because it alone takes further positional
    // arguments, its files; for the other words anything extra is a usage error.
    if (what == "import") return import(args);
    if (args.positional().size() != 1) return usageFailure("history");
    if (what == "query") return query(args);
    if (what == "stats") return stats(args);
    if (what == "sync") return syncQueue();
    if (what == "queue") return listQueue();
    if (what == "verify") return verify();
    if (what == "log") return log(args);
    return usageFailure("history");
}

}  // namespace cli
