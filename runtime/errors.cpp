/*
 * Turns the run-time's result codes into fixed one-line texts and keeps a single load problem for
 * the whole program, each new one replacing the last.
 */
#include "runtime/errors.h"

namespace runtime {
namespace {

// Stays until it is set again, so it describes a failure only when read after one.
QString lastProblem;

}  // namespace

// The texts are literals: they stay valid for good and must not be freed.
const char* uiErrorMessage(int result) {
    switch (result) {
        case kBadHandle: return "no such panel or control";
        case kNoSuchResource: return "the definition has no such panel or menu bar";
        case kUnknownCallback: return "the definition names a callback the program does not have";
        case kBadDefinition: return "the definition file is missing or cannot be read";
        case kNotATree: return "the control is not a tree";
        case kNoSuchItem: return "no such tree item";
        case kNotATable: return "the control is not a table";
        case kOutOfRange: return "row or column outside the table";
        default: return "";
    }
}

QString lastLoadProblem() {
    return lastProblem;
}

void setLastLoadProblem(const QString& problem) {
    lastProblem = problem;
}

}  // namespace runtime
