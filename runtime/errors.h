// The results of the run-time's operations: 0 for success, one of these (all negative) for a
// failure. Plain enumerators, so they are the int results the operations return.
#pragma once

#include <QString>

namespace runtime {

enum UiError : int {
    kBadHandle = -1,        // no such panel, control or menu bar, or not of the right kind
    kNoSuchResource = -2,   // the definition has no panel or menu bar of that resource id
    kUnknownCallback = -3,  // the definition names a callback the program does not have
    kBadDefinition = -4,    // the definition file is missing or cannot be read
    kNotATree = -5,         // a tree operation on a control that is not a tree
    kNoSuchItem = -6,       // a tree item index outside the tree
    kNotATable = -7,        // a table operation on a control that is not a table
    kOutOfRange = -8,       // a table row or column outside the table
};

// What a negative result means, in one line; "" for 0 and for values not of this set.
const char* uiErrorMessage(int result);

// The file and the reason of the last LoadPanel or LoadMenuBar that failed, in one line.
QString lastLoadProblem();
void setLastLoadProblem(const QString& problem);

}  // namespace runtime
