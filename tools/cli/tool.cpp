// Finding the command, reading its words, and the texts of --help.
#include "cli/tool.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/programinfo.h"
#include "cli/commandwords.h"
#include "cli/standardoutput.h"

namespace {

// The command being run: a usage error its own checks find points to its --help.
std::string_view runningCommand;

// Closes the option list of the tool and of each command. ParseOptions adds these options itself,
// so a command's `forms` need not list them.
constexpr std::string_view kGeneralOptions =
    "  -h, --help            show this help and exit\n"
    "  --version             show the version and exit\n";

// `start` is either "Usage: " or seven blanks, the same width, so that further lines align under
// the first.
std::string UsageLine(std::string_view start, const Tool& tool, std::string_view synopsis) {
  std::string line(start);
  line.append(tool.name).append(" ").append(synopsis).append("\n");
  return line;
}

// The first command's line gets "Usage: " because `help` is still empty then, so the table needs
// at least one command. Summaries are joined as they stand and must bring their own line ends.
std::string ToolHelp(const Tool& tool) {
  std::string help;
  for (const ToolCommand& command : tool.commands) {
    help += UsageLine(help.empty() ? "Usage: " : "       ", tool, command.synopsis);
  }
  help += UsageLine("       ", tool, "--help|--version") + "\n";
  for (const ToolCommand& command : tool.commands) help.append(command.summary);
  help.append("\nOptions:\n").append(kGeneralOptions);
  help.append("\nA command takes its options before or after its operands; '").append(tool.name);
  help.append(" COMMAND --help'\nlists them.\n\n").append(tool.exitStatus);
  return help + HelpFooter();
}

// The command's own options come before the general ones; an empty `options` leaves just the
// latter.
std::string CommandHelp(const Tool& tool, const ToolCommand& command) {
  std::string help = UsageLine("Usage: ", tool, command.synopsis);
  help.append("\n").append(command.summary).append("\nOptions:\n").append(command.options).append(kGeneralOptions);
  help.append("\n").append(tool.exitStatus);
  return help + HelpFooter();
}

// Returns 0 even if the write failed; CheckedStandardOutput finds that out at the end of the run.
int Print(const std::string& text) {
  std::cout << text;
  return 0;
}

// A parsing problem wins over --help, but --help wins over the checks in `run`, so help is shown
// even when operands are missing.
int RunCommand(const Tool& tool, const ToolCommand& command, const std::vector<std::string>& words) {
  auto parsed = ParseOptions(words, command.forms);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return UsageError(tool.name, *problem, command.name);
  const CommandLine& line = std::get<CommandLine>(parsed);
  if (line.help) return Print(CommandHelp(tool, command));
  if (line.version) return Print(VersionText(tool.name));
  // Set before `run`, so that a UsageError call inside it can leave out the command and still
  // point to the right --help.
  runningCommand = command.name;
  return command.run(line);
}

// Reads only as far as the command's name. With "--version build" the tool prints its version;
// with "build --version" the operands are "build" and "--version", and the second goes on to
// RunCommand.
int Dispatch(const Tool& tool, const std::vector<std::string>& words) {
  auto parsed = ParseOptions(words, {}, OperandPlace::AfterOptions);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return UsageError(tool.name, *problem);
  const CommandLine& line = std::get<CommandLine>(parsed);
  if (line.help) return Print(ToolHelp(tool));
  if (line.version) return Print(VersionText(tool.name));
  if (line.operands.empty()) return UsageError(tool.name, "no command given");
  const std::string& name = line.operands.front();
  const auto command = std::find_if(tool.commands.begin(), tool.commands.end(),
                                    [&name](const ToolCommand& each) { return each.name == name; });
  if (command == tool.commands.end()) return UsageError(tool.name, "unknown command '" + name + "'");
  return RunCommand(tool, *command, {line.operands.begin() + 1, line.operands.end()});
}

}  // namespace

// With no command given and none running yet, the hint is "Try 'TOOL --help'"; once build is
// running it is "Try 'TOOL build --help'".
int UsageError(std::string_view tool, std::string_view problem, std::string_view command) {
  if (command.empty()) command = runningCommand;
  std::cerr << tool << ": " << problem << "\nTry '" << tool << (command.empty() ? "" : " ") << command
            << " --help' for more information.\n";
  return kUsageError;
}

int RunTool(const Tool& tool, int argc, char** argv) {
  SpellConsoleAsWords();
  // Dispatch is an argument, so it has finished, with all its output written, before the check
  // flushes standard output.
  return CheckedStandardOutput(tool.name, Dispatch(tool, CommandWords(argc, argv)));
}
