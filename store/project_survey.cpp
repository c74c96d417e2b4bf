#include "store/project_survey.h"

#include <climits>
#include <string_view>

#include "store/project_file.h"
#include "store/sample_table.h"
#include "store/text_file.h"

namespace store {
namespace {

// Lines are surveyed up to this length; a longer line is no sample line anyway.
constexpr std::size_t kSurveyLineLimit = 64 * 1024;
// The sample lines looked at to decide whether a file without the header is a project.
constexpr int kLinesToJudge = 8;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits, at least one, from `at`; the position behind them, or npos.
std::size_t skipDigits(std::string_view text, std::size_t at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at > start ? at : std::string_view::npos;
}

// The segments a line holds when its line ends were a CR alone (the CR before the LF is gone
// already): the CRs inside it, each followed by more text.
int innerLines(std::string_view line) {
    int lines = 0;
    for (std::size_t at = line.find('\r'); at != std::string_view::npos;
         at = line.find('\r', at + 1)) {
        if (at + 1 < line.size()) ++lines;
    }
    return lines;
}

std::optional<ProjectSurvey> surveyLines(LineReader& reader);

}  // namespace

bool looksLikeSampleLine(std::string_view line) {
    std::size_t at = skipDigits(line, 0);
    if (at == std::string_view::npos || at >= line.size() || line[at] != ' ') return false;
    const std::size_t nameStart = at + 1;
    const std::size_t nameEnd = line.find(' ', nameStart);
    if (nameEnd == std::string_view::npos || nameEnd == nameStart ||
        nameEnd - nameStart > kNameMaxBytes) {
        return false;
    }
    at = nameEnd + 1;
    if (at < line.size() && line[at] == '-') ++at;  // a year before 0 prints as -1
    for (int part = 0; part < 3; ++part) {
        at = skipDigits(line, at);
        if (at == std::string_view::npos) return false;
        if (part < 2) {
            if (at >= line.size() || line[at] != '-') return false;
            ++at;
        }
    }
    return at < line.size() && line[at] == ' ';
}

ProjectLoad loadProjectFile(SampleTable& table, const std::string& path, ProjectSurvey& survey,
                            KeepLines keep) {
    const auto surveyed = surveyProjectFile(path);
    if (!surveyed) return ProjectLoad::Unreadable;
    if (!surveyed->isProject) return ProjectLoad::NotAProject;
    // The survey has counted the samples already: the file is read once more, not twice.
    if (MapCache(table, path, surveyed->samples, keep) != 0) return ProjectLoad::Unreadable;
    survey = *surveyed;
    return ProjectLoad::Loaded;
}

ProjectLoad loadProjectFile(const std::string& path, ProjectSurvey& survey, KeepLines keep) {
    const ProjectLoad loaded = loadProjectFile(openTable, path, survey, keep);
    if (loaded == ProjectLoad::Loaded) FileName = path;
    return loaded;
}

std::optional<ProjectSurvey> surveyProjectFile(const std::string& path) {
    LineReader reader;
    if (!reader.open(path)) return std::nullopt;
    return surveyLines(reader);
}

ProjectSurvey surveyProjectBytes(std::string_view bytes) {
    LineReader reader;
    reader.openBytes(bytes);
    return *surveyLines(reader);  // memory cannot fail to read
}

namespace {

std::optional<ProjectSurvey> surveyLines(LineReader& reader) {
    ProjectSurvey survey;
    std::string line;
    int r = reader.readLine(line, kSurveyLineLimit);
    if (r == kReadError) return std::nullopt;
    if (r == kEndOfFile) return survey;  // an empty file: a project of no samples

    const std::string header = btstr();
    const bool hasHeader = line.compare(0, 9, header, 0, 9) == 0;  // "样品 时间"
    if (int inner = innerLines(line); inner > 0) {
        survey.carriageReturnsOnly = true;
        survey.unreadLines += inner;
    }
    if (r == 0) survey.stopLine = 1;
    int lineNumber = 1;
    int judged = 0;
    bool allSampleLines = true;
    while ((r = reader.readLine(line, kSurveyLineLimit)) >= 0) {
        ++lineNumber;
        if (r == 0) {
            if (survey.stopLine == 0) survey.stopLine = lineNumber;
            continue;
        }
        if (int inner = innerLines(line); inner > 0) {
            survey.carriageReturnsOnly = true;
            survey.unreadLines += inner;
        }
        if (survey.stopLine != 0) {
            ++survey.unreadLines;
        } else if (survey.samples < INT_MAX - 1) {
            ++survey.samples;
        }
        if (judged < kLinesToJudge) {
            ++judged;
            allSampleLines = allSampleLines && looksLikeSampleLine(line);
        }
    }
    if (r == kReadError) return std::nullopt;
    survey.isProject = hasHeader || (judged > 0 && allSampleLines);
    return survey;
}

}  // namespace

}  // namespace store
