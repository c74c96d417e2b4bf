/*
 * Builds one table of command rows on first use and answers every question about a command from
 * it. A caller looks a row up by name, then either prints help made from its synopses and help
 * text or runs it with the remaining words. Running checks the words against the row in stages and
 * calls the row's function only when all of them hold. A miscounted or incomplete command line
 * goes back through the lookup by name to print the usage, so the rows' names must be unique. The
 * table never changes once built, so references and pointers into it stay valid.
 */
#include "cli/command_table.h"

#include <limits>

#include "cli/command_support.h"
#include "cli/commands.h"
#include "color/verdicts.h"

namespace cli {
namespace {

// The largest std::size_t, so the "more than mostPositional" test in runCommand can never be true
// for a row that uses it. history needs this because its import takes a list of projects with no
// upper bound.
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

// Each row is filled by position, not by field name, so its values must follow the order of the
// fields in CommandSpec. The two counts stand side by side with the same type: swapping a 1 and a
// 2 would still compile, and the row would then refuse every command line. Adjacent string
// literals also join silently, so a comma left out between two options or two synopses makes one
// long string of them.
std::vector<CommandSpec> makeTable() {
    // Only history's help uses these words, for its --verdict line. They are asked for here so
    // that the help follows the color module instead of keeping its own list. In that row the text
    // after the second plus sign is one literal, since adjacent literals join before any addition,
    // and the std::string in the middle is what makes adding literals on both sides legal.
    const std::string verdicts = color::totalVerdictWords(", ", " or ");
    // The synopses leave out "vexa-cli " because the three functions that print them add it, while
    // each help text must end with its own newline because nothing is added after it. Only the
    // options set and the counts are enforced; the synopsis and help are plain text, so a new
    // option has to be written in all three places. A subcommand counts as a positional word:
    // "tiles list" has one and "tiles add NAME" two, hence 1 and 2 for tiles. The options of such
    // a row are those of all its subcommands together.
    return {
        {"convert",
         {"convert CAPTURE.dat PROJECT.col"},
         {},
         "  Converts a capture file of the meter into a project (exit 1 when records could not "
         "be read).\n",
         2,
         2,
         {},
         false,
         convertCommand},
        {"read",
         {"read --port DEVICE [--capture-dir DIR] PROJECT.col"},
         {"--port", "--capture-dir"},
         "  --port DEVICE       a device path, or COMn as the program maps it (comports.ini)\n"
         "  --capture-dir DIR   where the capture file is kept (default: the working folder)\n",
         1,
         1,
         {"--port"},
         false,
         readCommand},
        {"show",
         {"show PROJECT.col [--settings FILE] [--standard NAME] [--formula F] [--space S] "
          "[--header] [--lang L]"},
         {"--settings", "--standard", "--formula", "--space", "--header", "--lang"},
         "  --settings FILE     tolerances from FILE instead of vexa60.ini\n"
         "  --formula F         judge by de76, de00, cmc or de94 and add its column\n"
         "  --standard NAME     the limits and formula of that library standard\n"
         "  --space S           the colour space shown: cie (default), hunter, xy or white\n"
         "  --header            print a title line naming each column\n"
         "  --lang L            titles and verdict words in zh, en or zh+en (names as they are)\n",
         1,
         1,
         {},
         false,
         showCommand},
        {"stats",
         {"stats PROJECT.col [--samples LIST] [--settings FILE] [--standard NAME] [--formula F] "
          "[--space S] [--lang L]"},
         {"--samples", "--settings", "--standard", "--formula", "--space", "--lang"},
         "  --samples LIST      sample positions, such as 1,3-5 (default: all)\n"
         "  --settings FILE     tolerances from FILE instead of vexa60.ini\n"
         "  --formula F         de76, de00, cmc or de94 for the verdicts and the last column\n"
         "  --standard NAME     the limits and formula of that library standard\n"
         "  --space S           the colour space shown: cie (default), hunter, xy or white\n"
         "  --lang L            titles and verdict words in zh, en or zh+en\n",
         1,
         1,
         {},
         false,
         statsCommand},
        {"average",
         {"average PROJECT.col --samples LIST [--name NAME] [-o OUT.col] [--fraction F] "
          "[--settings FILE] [--json]",
          "average PROJECT.col --by-name -o OUT.col [--fraction F] [--settings FILE] [--json]"},
         {"--samples", "--name", "-o", "--fraction", "--settings", "--json", "--by-name"},
         "  Averages readings of one sample: the mean of their X, Y, Z, judged as any sample.\n"
         "  With 4 readings or more, one whose dE*ab from the mean lies above Q3 + 1.5 IQR of\n"
         "  those values is set aside. Says MCDM, s(L*), s(a*), s(b*) and the readings the\n"
         "  tolerance needs (max s / sqrt(n) <= F x the dE* pass limit).\n"
         "  --samples LIST      the readings' positions, such as 1-5 (at least 2)\n"
         "  --name NAME         the average's name (default: the first reading's with -均值)\n"
         "  -o OUT.col          the project with the average added, written there\n"
         "  --by-name           every set of readings sharing a name averaged, into -o OUT.col\n"
         "  --fraction F        the share of the pass limit the spread may take (default 0.1)\n"
         "  --settings FILE     tolerances from FILE instead of vexa60.ini\n"
         "  --json              the figures as JSON (n, used, outliers, X, Y, Z, L, a, b, mcdm,\n"
         "                      s_L, s_a, s_b, needed)\n",
         1,
         1,
         {},
         false,
         averageCommand},
        {"agreement",
         {"agreement A.col B.col [--json]"},
         {"--json"},
         "  Two meters' agreement: the samples of A (one meter) and B (the other) paired by\n"
         "  name; for each pair dE*ab and dE00 of B against A, then the mean and the largest of\n"
         "  each, the mean bias of L*, a*, b* (B - A) and the names left unpaired.\n"
         "  --json              one object: pairs, mean_de00, max_de00, mean_deab, max_deab,\n"
         "                      bias_L, bias_a, bias_b, unpaired\n",
         2,
         2,
         {},
         false,
         agreementCommand},
        {"tiles",
         {"tiles add NAME --lab L A B [--tol T] [--every DAYS]", "tiles list",
          "tiles check NAME --xyz X Y Z [--port P]",
          "tiles check NAME --from PROJECT.col --sample K [--port P]",
          "tiles log NAME [--from DATE] [--to DATE] [--json]", "tiles due"},
         {"--lab", "--tol", "--every", "--xyz", "--from", "--sample", "--port", "--to", "--json",
          "--lang"},
         "  The lab's check tiles: certified L*, a*, b* (D65/10 deg), a tolerance in dE*ab\n"
         "  (default 0.20) and how often each is checked (default every day). check judges a\n"
         "  reading of the tile: it passes or fails (exit 0 or 1), kept with who checked\n"
         "  where; log lists a tile's checks (--json: the individuals chart of their dE*ab,\n"
         "  as spc --json gives it); due lists the tiles whose check is due (exit 1), or says\n"
         "  none is (exit 0).\n"
         "  --lang L            titles and verdicts in zh, en or zh+en\n",
         1,
         2,
         {},
         false,
         tilesCommand},
        {"recalc",
         {"recalc PROJECT.col --std L A B [-o OUT.col] [--force]",
          "recalc PROJECT.col --standard NAME [-o OUT.col] [--force]"},
         {"--std", "--standard", "-o", "--force"},
         "  --std L A B         the standard's L*, a*, b*\n"
         "  --standard NAME     the L*, a*, b* of that library standard\n"
         "  -o OUT.col          write to another file instead of the project\n"
         "  --force             rewrite in place even when lines the reader skips would be "
         "lost\n",
         1,
         1,
         {},
         false,
         recalcCommand},
        {"rename",
         {"rename PROJECT.col K NEWNAME"},
         {},
         "  Renames sample K (its position, from 1) and saves the project, as 改名 does; the\n"
         "  history keeps the old name in the measurement's log.\n",
         3,
         3,
         {},
         false,
         renameCommand},
        {"delete",
         {"delete PROJECT.col K[,K...]"},
         {},
         "  Removes the samples at those positions (such as 2,5-7) and saves the project, as\n"
         "  删除 does; the history keeps them, marked deleted from the project.\n",
         2,
         2,
         {},
         false,
         deleteCommand},
        {"sign",
         {"sign PROJECT.col --meaning 审核|批准 [--samples LIST] [--reason TEXT] [--login NAME]"},
         {"--meaning", "--samples", "--reason", "--login"},
         "  Signs the judgements of the project's samples (saved first) in the history: who\n"
         "  signs (the operator; on a PostgreSQL history the database login the server\n"
         "  authenticated), what it means, when, and a digest of the judgements signed.\n"
         "  --samples LIST      sample positions, such as 1,3-5 (default: all)\n"
         "  --reason TEXT       why, kept with the signature\n"
         "  --login NAME        PostgreSQL: sign as that login; its password is asked for on\n"
         "                      the terminal (or read as the first line of the standard input)\n"
         "                      and kept nowhere\n",
         1,
         1,
         {"--meaning"},
         false,
         signCommand},
        {"calc",
         {"calc X Y Z --std L A B --hunter-std l a b"},
         {"--std", "--hunter-std"},
         "  --std L A B         the CIE standard\n"
         "  --hunter-std l a b  the Hunter standard\n",
         3,
         3,
         {"--std", "--hunter-std"},
         false,
         calcCommand},
        {"diff",
         {"diff L A B --std L A B [--cmc L:C] [--kl K] [--kc K] [--kh K] [--cie94 "
          "graphic|textiles]"},
         {"--std", "--cmc", "--kl", "--kc", "--kh", "--cie94"},
         "  --std L A B         the standard's L*, a*, b*\n"
         "  --cmc L:C           CMC factors (default 2:1)\n"
         "  --kl/--kc/--kh K    CIEDE2000 factors (default 1)\n"
         "  --cie94 WHICH       graphic (default) or textiles factors\n",
         3,
         3,
         {"--std"},
         false,
         diffCommand},
        {"export",
         {"export PROJECT.col --csv OUT.csv | --xlsx OUT.xlsx | --cgats OUT.txt | --cxf OUT.cxf "
          "[--samples LIST] [--formula F] [--settings FILE] [--space S] [--standard NAME]"},
         {"--csv", "--xlsx", "--cgats", "--cxf", "--samples", "--formula", "--settings", "--space",
          "--standard", "--lang"},
         "  --csv OUT.csv       the UTF-8 CSV file to write\n"
         "  --xlsx OUT.xlsx     an Excel workbook of the same columns and values, with a second\n"
         "                      sheet of the statistics and the standard and limits judged by\n"
         "  --cgats OUT.txt     CGATS.17 text: X, Y, Z and the CIE's L*a*b* (D65, 10°) of each\n"
         "  --cxf OUT.cxf       CxF3: each sample an Object with ColorCIEXYZ and ColorCIELab\n"
         "  --samples LIST      sample positions, such as 1,3-5 (default: all)\n"
         "  --formula F         add that formula's difference and verdict (de76, de00, cmc, "
         "de94)\n"
         "  --settings FILE     tolerances for --formula and --space from FILE instead of "
         "vexa60.ini\n"
         "  --standard NAME     judged by that library standard, named in a last column (a\n"
         "                      project judged against one names it without the option)\n"
         "  --space S           instead of the 35 stored values: every value of the colour space\n"
         "                      cie, hunter, xy or white, with its standard's, the difference,\n"
         "                      the judging words, the judged difference and the verdict\n"
         "  --lang en           the CSV's or workbook's header in English (default: as programs\n"
         "                      read it, in Chinese)\n",
         1,
         1,
         {},
         false,
         exportCommand},
        {"import",
         {"import FILE.txt|FILE.cxf -o PROJECT.col [--settings FILE] [--standard NAME]"},
         {"-o", "--settings", "--standard"},
         "  Reads a CGATS.17 (.txt, .cgats, .it8, .ti3) or CxF3 (.cxf) file into a new project,\n"
         "  each colour a sample judged against the standard in force. A colour is taken from its\n"
         "  reflectance spectrum (D65, 10°) where it has one, else from X, Y, Z or L*a*b* given\n"
         "  for D65 and the 10° observer; any other illuminant or observer is refused.\n"
         "  -o PROJECT.col      the new project (an existing file is never overwritten)\n"
         "  --settings FILE     tolerances and standard from FILE instead of vexa60.ini\n"
         "  --standard NAME     judged against that library standard\n",
         1,
         1,
         {"-o"},
         false,
         importCommand},
        {"report",
         {"report PROJECT.col --sample K --pdf OUT.pdf [--settings FILE] [--space S] [--lang L]",
          "report PROJECT.col --batch [--samples LIST] --pdf OUT.pdf [--settings FILE] "
          "[--space S] [--lang L]"},
         {"--sample", "--pdf", "--settings", "--batch", "--samples", "--space", "--standard",
          "--lang"},
         "  --sample K          the test report of sample K\n"
         "  --batch             the batch report (with --samples LIST, of those only)\n"
         "  --pdf OUT.pdf       the PDF file to write\n"
         "  --settings FILE     tolerances from FILE instead of vexa60.ini\n"
         "  --space S           the colour space shown: cie (default), hunter, xy or white\n"
         "  --lang L            the report in zh, en or zh+en (each caption in both,\n"
         "                      Chinese first); default: the language of vexa-cm.ini or the\n"
         "                      locale\n",
         1,
         1,
         {"--pdf"},
         true,
         reportCommand},
        {"standards",
         {"standards list", "standards show NAME [--version N]",
          "standards add NAME --lab L A B | --xyz X Y Z [--tol KIND:PASS:CAST,...] [--formula F] "
          "[--note TEXT] [--settings FILE]",
          "standards change NAME [--lab L A B | --xyz X Y Z] [--tol ...] [--formula F] [--note "
          "TEXT]",
          "standards retire NAME [--note TEXT]", "standards import FILE.csv|FILE.cxf",
          "standards export FILE.csv|FILE.cxf"},
         {"--version", "--lab", "--xyz", "--tol", "--formula", "--note", "--settings"},
         "  The lab's library of named standards: in the history's database (history= in\n"
         "  vexa-cm.ini), with a local copy in standards.sqlite that is used when the lab is\n"
         "  away. change keeps the earlier version; retire keeps every version for the record\n"
         "  and offers the standard no more (a change puts it back); export writes every\n"
         "  version, as CSV or as CxF3 (.cxf: Objects of type Standard, the limits in a\n"
         "  TagCollection); import reads either (a CxF3 colour without limits takes those of\n"
         "  the settings in force).\n"
         "  --lab L A B / --xyz X Y Z   the standard's colour\n"
         "  --tol KIND:PASS:CAST  limits of de, dl, da, db or white, such as de:0.5:1,dl:0.2:0.4\n"
         "                      (add: the limits of the settings in force where not given)\n"
         "  --formula F         meter, de76, de00[:kL:kC:kH], cmc[:l:c] or de94[:textiles]\n",
         1,
         2,
         {},
         false,
         standardsCommand},
        {"spc",
         {"spc PROJECT.col [--quantity dL|da|db|de] [--json] [--settings FILE] [--standard NAME] "
          "[--formula F]",
          "spc --history [the filters of history query] [--quantity dL|da|db|de] [--json]"},
         {"--history", "--quantity", "--json", "--settings", "--standard", "--formula", "--name",
          "--from", "--to", "--verdict", "--project", "--operator", "--lang"},
         "  Process control of the samples in their order (or of the history's rows by date):\n"
         "  the individuals chart's CL, limits, σ̂ and MR̄, the moving ranges' limit, Cp, Cpk,\n"
         "  Pp, Ppk against the tolerance, Hotelling's T² limit of dL*, da*, db*, and every\n"
         "  point that breaks one of the four Western Electric rules.\n"
         "  --quantity Q        dL (default), da, db, or de: the difference the verdict judges by\n"
         "  --json              one JSON object (values not defined are null)\n"
         "  --history           the history's rows (with --standard NAME: those judged against\n"
         "                      that library standard, by its limits)\n"
         "  --lang L            titles, figures and rules in zh, en or zh+en\n",
         0,
         1,
         {},
         false,
         spcCommand},
        {"shade",
         {"shade PROJECT.col [--block B] [--cmc l:c] [--settings FILE] [--standard NAME]"},
         {"--block", "--cmc", "--settings", "--standard"},
         "  The 555 shade code of each sample (lightness, chroma, hue blocks of its CMC parts),\n"
         "  then the groups: each code and how many samples have it.\n"
         "  --block B           the block size in CMC units (default: shade-block= in\n"
         "                      vexa-cm.ini, else two thirds of the pass limit)\n"
         "  --cmc l:c           CMC's factors (default: those of the chosen formula, else 2:1)\n",
         1,
         1,
         {},
         false,
         shadeCommand},
        {"history",
         {"history import PROJECT.col...",
          "history query [--name P] [--from DATE] [--to DATE] [--verdict V] [--project P] "
          "[--operator P] [--standard NAME] [--csv FILE]",
          "history stats [the filters of query]", "history sync", "history queue", "history verify",
          "history log [--sample NAME] [--project P] [--from DATE] [--to DATE] [--json]"},
         {"--name", "--from", "--to", "--verdict", "--project", "--operator", "--standard", "--csv",
          "--sample", "--json", "--lang"},
         "  --name P            LIKE pattern (% and _; a \\ before one takes it as it is)\n"
         "                      over the sample's name\n"
         "  --project P         LIKE pattern over the full path of a project that holds it\n"
         "  --operator P        LIKE pattern over who measured\n"
         "  --standard NAME     the rows judged against that library standard (any version)\n"
         "  --from/--to DATE    YYYY-MM-DD, inclusive\n"
         "  --verdict V         " +
             verdicts +
             "\n"
             "  --csv FILE          write CSV instead of printing tab-separated lines\n"
             "  --lang L            stats' titles and words in zh, en or zh+en\n"
             "  The history is where VEXA_HISTORY or history= in vexa-cm.ini says (default "
             "history.sqlite).\n"
             "  queue lists what waits to be sent and the rows the history refused, with why.\n"
             "  verify walks the lab's record of events: exit 0 when whole, 1 naming the first\n"
             "  event whose content or link does not match.\n"
             "  log lists the events (recorded, judged, renamed, deleted, signed, settings)\n"
             "  oldest first; --sample NAME those of the measurement named so now or then,\n"
             "  --json a list of objects with the old and new values of what changed.\n",
         1,
         kAny,
         {},
         false,
         historyCommand},
    };
}

}  // namespace

// A function-local static is built at the first call, not before main, so makeTable may call into
// other modules without depending on the order in which their globals are set up. The language
// makes that first call safe from several threads at once. Every later call returns the same
// vector, which lets findCommand hand out addresses of its elements.
const std::vector<CommandSpec>& commandTable() {
    static const std::vector<CommandSpec> table = makeTable();
    return table;
}

// Compares whole names, case included: "show" finds its row, "Show" and "sho" find none. The rows
// are tried in table order, so a second row with the same name would never be reached. The pointer
// belongs to the table and must not be deleted.
const CommandSpec* findCommand(std::string_view name) {
    for (const CommandSpec& command : commandTable()) {
        if (command.name == name) return &command;
    }
    // An unknown or empty name ends here, as no row has an empty name. Callers must test for null
    // before using the result.
    return nullptr;
}

// Lists the synopses alone; a command's options are explained only by commandHelp. The commands
// appear in the order of the table's rows, so moving a row moves it on this page too.
std::string toolHelp() {
    std::string text =
        "vexa-cli: the VEXA-60 data manager's projects and meter from the command line\n\n";
    for (const CommandSpec& command : commandTable()) {
        // A command with several forms gets one line for each: average gives two, the first
        // beginning "  vexa-cli average PROJECT.col --samples LIST" and the second "  vexa-cli
        // average PROJECT.col --by-name".
        for (const std::string& synopsis : command.synopses)
            text += "  vexa-cli " + synopsis + "\n";
    }
    // The synopses above use F and DEVICE without saying what they stand for, so the closing lines
    // explain them once for all commands.
    return text +
           "\n"
           "F, the formula of the total verdict: de76, de00, cmc (2:1) or de94 (graphic arts).\n"
           "  vexa-cli COMMAND --help         every option of a command\n"
           "  vexa-cli --version\n"
           "DEVICE is a device path or COMn (mapped as the program maps it, see comports.ini).\n";
}

// Takes the row itself, so there is no lookup that could fail. For rename the result is "vexa-cli
// rename PROJECT.col K NEWNAME", a line break, then the help text as it stands in the row.
std::string commandHelp(const CommandSpec& command) {
    std::string text;
    for (const std::string& synopsis : command.synopses)
        text += "vexa-cli " + synopsis + "\n";
    return text + command.help;
}

// Looks the command up again by name, so it can be called with only a name at hand. When
// runCommand calls it with a row from the table, the lookup finds that row; a CommandSpec made
// elsewhere under another name would be reported as unknown instead.
int usageFailure(std::string_view name) {
    const CommandSpec* command = findCommand(name);
    // Must come before the loop, which dereferences the pointer. The name is copied into a
    // std::string because a string_view cannot be joined to a literal with a plus sign.
    if (!command) return fail("unknown command \"" + std::string(name) + "\"; see --help", 2);
    std::string text = "usage:";
    // While the text is still just "usage:" this is the first synopsis, which continues that line.
    // Each later one starts a new line with seven spaces, the width of "usage: ", so that every
    // "vexa-cli" stands in the same column. Changing the word that starts the text means changing
    // it in this comparison and adjusting the spaces as well. The last synopsis is left without a
    // newline.
    for (const std::string& synopsis : command->synopses)
        text += (text == "usage:" ? " vexa-cli " : "\n       vexa-cli ") + synopsis;
    return fail(text, 2);
}

// The words must not include the command's name, or it would be counted as a positional word:
// "show P.col" would arrive as two where show takes exactly one. This function does not look for
// --help, and no row lists that option. Each check returns at once, so only the first failure is
// told.
int runCommand(const CommandSpec& command, const std::vector<std::string>& words) {
    const Arguments args(words, command.options);
    // Tested first, because the counts and options read below mean little when the words
    // themselves could not be read. The parser's own message is passed on here instead of the
    // usage, as it can say what was wrong.
    if (!args.problem().empty()) return fail(args.problem(), 2);
    const std::size_t positional = args.positional().size();
    // Both bounds are inclusive. "rename P.col 3" has two positional words where the row asks for
    // 3 to 3, so it gets the usage; adding a new name makes three and passes. For spc the bounds
    // are 0 and 1, as its --history form names no project. The values after an option are not
    // meant to count: calc takes X Y Z as its three although --std is followed by three numbers
    // more.
    if (positional < command.leastPositional || positional > command.mostPositional)
        return usageFailure(command.name);
    // Every option listed must be present: calc with --std but without --hunter-std stops here.
    // The list cannot express a choice between options, so recalc, which takes either --std or
    // --standard, leaves it empty and reaches its function even when neither is given. The same
    // goes for options that only one subcommand needs.
    for (const std::string& option : command.required) {
        if (!args.has(option)) return usageFailure(command.name);
    }
    // The pointer is called without a test although CommandSpec sets it to null by default, so
    // every row must end with a function. Its return value is passed on unchanged as the status,
    // and args lives until the call returns.
    return command.run(args);
}

}  // namespace cli
