// `splatto-code table` where the mail library is not built: the command is left out, and --help
// says why.
#include "tablecommand.h"

namespace {

constexpr std::string_view kNote =
    "This build has no 'table': it reads mail with GMime, which is not built for Windows.\n"
    "Use the Linux splatto-code to make the table.\n\n";

}  // namespace

const bool kTableBuilt = false;
const std::span<const OptionForm> kTableOptions;
const std::string_view kTableOptionsHelp;

std::string_view TableHelpNote() { return kNote; }

int RunTable(const CommandLine&, const UsageErrorHandler& usageError) {
  return usageError("'table' is not in this build: it needs GMime, which is not built for Windows");
}
