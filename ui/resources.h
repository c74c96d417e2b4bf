// Files the program reads beside its work: the user-interface definition and the picture of the
// chromaticity plane.
#pragma once

#include <QString>

namespace ui {

inline constexpr const char* kDefinitionFileName = "VEXA-cm.uir";
inline constexpr const char* kChromaticityPictureName = "CIE.bmp";

// "VEXA-cm.uir" beside the executable.
QString definitionPath();

// A data file from the working directory, or else from beside the executable (so an installed
// program finds its own picture). The working-directory path when neither exists.
QString dataFilePath(const QString& name);

}  // namespace ui
