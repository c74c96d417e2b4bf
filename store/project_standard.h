// The library standard a project was judged against, kept beside the project file in a small
// text file named after it ("batch.col" has "batch.标准.txt": "standard=漂白棉 A-12" and
// "version=2", CR LF; in GBK on disk, text/project_standard_file.h), as the notes are, so the
// project file's format stays as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace store {

struct ProjectStandard {
    std::string name;  // UTF-8
    int version = 0;
    // The standard's L*, a*, b* as the library had them ("lab=94.8 0.6 -3.8"), so the history
    // and the reports can tell which samples were judged against it without the library.
    bool hasLab = false;
    double L = 0, a = 0, b = 0;
    // What the project was judged with at its save ("settings=" the settings line in vexa60.ini's
    // form, "whiteness-pass=", "whiteness-cast="), so it opens judged as it was saved; empty in
    // a side file written before they were kept.
    std::string settingsLine;
    double whitenessPass = 0, whitenessCast = 0;
    // "modified=1": those settings are the standard's changed in the window, no longer its own;
    // a text that names the standard of these samples does not name it.
    bool modified = false;
    // "origin=": the version's own id in the library, which tells it from another workstation's
    // version of the same number; empty in a side file written before versions had one.
    std::string origin;
    bool operator==(const ProjectStandard&) const = default;
};

// The standard as the side file's lines ("standard=…", "version=…", "lab=…", CR LF), and read
// back from text holding them among other lines; nothing without a name and a version of 1 or
// more. The history's queue keeps a save's standard in the same lines.
std::string projectStandardText(const ProjectStandard& standard);
std::optional<ProjectStandard> projectStandardIn(std::string_view text);

// The side file of the project at `projectPath` (UTF-8 paths).
std::string projectStandardPath(const std::string& projectPath);

}  // namespace store
