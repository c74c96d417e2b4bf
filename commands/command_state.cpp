/*
 * Holds the one CommandState that callers share, built on first use.
 */
#include "commands/command_state.h"

namespace commands {

CommandState& commandState() {
    static CommandState state;
    return state;
}

}  // namespace commands
