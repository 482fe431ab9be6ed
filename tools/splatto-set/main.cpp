// splatto-set: inspects, builds and takes apart the image set files that the game loads.
#include <iostream>

#include "cli/commandwords.h"
#include "commands.h"

namespace {

constexpr std::string_view kName = "splatto-set";

constexpr std::string_view kExitStatus =
    "Exit status: 0 on success, 1 when a file cannot be used or written (info: when the\n"
    "game could not load the set), 2 on a usage error.\n";

}  // namespace

// Returns kFailed as well as printing, so a command can report and stop in one return statement.
int Fail(std::string_view problem) {
  std::cerr << kName << ": " << problem << '\n';
  return kFailed;
}

int Fail(const std::filesystem::path& name, std::string_view reason) {
  return Fail(ShownName(name) + ": " + std::string(reason));
}

int UsageError(std::string_view problem) { return UsageError(kName, problem); }

int main(int argc, char** argv) {
  // Copied inside main, after namespace-scope constants such as kStripCommand are initialised in
  // their own source files; a global table could depend on the order in which those files are
  // initialised.
  const ToolCommand commands[] = {kInfoCommand,  kBuildCommand,    kExtractCommand,
                                  kStripCommand, kTemplateCommand, kThumbnailCommand};
  return RunTool({kName, commands, kExitStatus}, argc, argv);
}
