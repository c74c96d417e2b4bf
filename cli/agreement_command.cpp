// vexa-cli agreement: two meters' agreement over the same tiles, from a project of each.
#include "cli/command_support.h"
#include "cli/commands.h"
#include "usecases/meter_agreement.h"

namespace cli {

int agreementCommand(const Arguments& args) {
    Work a, b;
    if (!loadProject(args.positional()[0], a) || !loadProject(args.positional()[1], b)) return 1;
    const color::Agreement agreement = usecases::projectsAgreement(a.samples(), b.samples());
    if (agreement.pairs.empty())
        return fail(
            "no sample of " + args.positional()[0] + " has a namesake in " + args.positional()[1],
            1);
    if (args.has("--json")) return writeListing(usecases::agreementJson(agreement) + "\n");
    return writeListing(usecases::agreementListing(agreement));
}

}  // namespace cli
