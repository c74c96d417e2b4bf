// What a file holds beyond what opening it as a project reads. The reader stops at the first
// empty line, as the format says; a save writes back only what was read. So before a project
// is opened its file is surveyed whole: is it a project at all, and would a save drop lines the
// reader never took (lines after the stop, or lines run together by CR-only line ends)?
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/sample_table.h"

namespace store {

struct ProjectSurvey {
    bool isProject = true;  // the project header, or lines that are sample lines
    int stopLine = 0;       // the line (from 1) where reading stops: an empty line; 0 none
    int unreadLines = 0;    // non-empty lines the reader does not take
    bool carriageReturnsOnly = false;  // lines separated by CR alone run together
    int samples = 0;  // the sample lines the reader takes, counted as ChekSampleNumber counts
};

// Surveys the file at `path`; nothing when it cannot be read. An empty file is a project of no
// samples. A file whose first line is not the project header is still a project when the lines
// after it look like sample lines.
std::optional<ProjectSurvey> surveyProjectFile(const std::string& path);

// The same for a project file's bytes in memory.
ProjectSurvey surveyProjectBytes(std::string_view bytes);

// Opening a project: its file surveyed whole, then the sample lines the reader takes loaded
// into the open table, and FileName set. With any other result the open project stays as it
// was. `keep` as for MapCache.
enum class ProjectLoad { Loaded, NotAProject, Unreadable };
ProjectLoad loadProjectFile(const std::string& path, ProjectSurvey& survey,
                            KeepLines keep = KeepLines::No);
// The same into `table`, which with any other result stays as it was.
ProjectLoad loadProjectFile(SampleTable& table, const std::string& path, ProjectSurvey& survey,
                            KeepLines keep = KeepLines::No);

// Whether a line has the shape of a sample line: a number, a name, a date "Y-M-D", a value.
bool looksLikeSampleLine(std::string_view line);

}  // namespace store
