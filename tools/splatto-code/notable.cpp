// `splatto-code table` where the mail library is not built: the command is named, and refused.
#include <iostream>

#include "tablecommand.h"

namespace {

constexpr std::string_view kNote =
    "\nThis build has no 'table': it reads mail with GMime, which is not built for Windows.\n"
    "Use the Linux splatto-code to make the table.\n";

}  // namespace

std::string_view TableHelpNote() { return kNote; }

int RunTable(const std::vector<std::string_view>&, const UsageErrorHandler& usageError) {
  return usageError("'table' is not in this build: it needs GMime, which is not built for Windows");
}
