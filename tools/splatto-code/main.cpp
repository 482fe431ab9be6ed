// splatto-code: verifies the score codes players mail in, builds the high-score table from their
// mails, and makes codes for testing.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/tool.h"
#include "codecheck.h"
#include "game/randomsource.h"
#include "gameover/scorecode.h"
#include "tablecommand.h"

namespace {

// Sets up the command line of the tool. main describes each subcommand as a ToolCommand, with its
// help text and handler, and leaves the rest to RunTool. Verify and Make do their work here on the
// operands, while Table passes the line on to RunTable. Handlers return the exit status that
// kExitStatus documents.
constexpr std::string_view kName = "splatto-code";
constexpr int kInvalidCode = 1;

constexpr std::string_view kExitStatus =
    "Exit status: 0 when every code is valid or the table is written, 1 when a code does\n"
    "not count, the table cannot be made or the output cannot be written, 2 on a usage error.\n";

// Binds the tool's name, which gives the one-argument form that RunTable takes as its handler. The
// leading :: is needed because this function hides the global one.
int UsageError(std::string_view problem) { return ::UsageError(kName, problem); }

int Verify(const CommandLine& line) {
  if (line.operands.empty()) return UsageError("verify needs at least one code");
  // One bad code sets the status for the whole run, but the loop goes on, so every operand still
  // gets its line.
  int status = 0;
  for (const std::string& code : line.operands) {
    const CodeCheck check = CheckCode(code);
    std::cout << VerifyLine(check) << '\n';
    if (check.verdict != CodeVerdict::Valid) status = kInvalidCode;
  }
  return status;
}

int Make(const CommandLine& line) {
  if (const auto problem = OperandCountProblem(line, 1, 1, "make needs exactly one score")) return UsageError(*problem);
  const std::string& text = line.operands.front();
  std::int32_t score = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
  // from_chars stops at the first character that does not fit, so "12x" reads as 12 and only the
  // end test rejects it. 2147483648 fails with a range error; a minus sign is accepted, a plus
  // sign or leading blank is not.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return UsageError("'" + text + "' is not a score (a whole number of 32 bits)");
  }
  ClockRandomSource random;
  random.reseedFromTimeOfDay();
  std::cout << MakeScoreCode(score, random) << '\n';
  return 0;
}

int Table(const CommandLine& line) { return RunTable(line, UsageError); }

}  // namespace

int main(int argc, char** argv) {
  const ToolCommand verify{"verify",
                           "verify CODE...",
                           "  verify   print the score each code encodes, or why it does not count;\n"
                           "           codes may be in any case and have blanks around them\n",
                           "",
                           {},
                           Verify};
  const ToolCommand table{"table",
                          "table [--format text|csv|html|json] [--output FILE] [--report FILE] INPUT...",
                          "  table    read the players' mails (mbox files, Maildir folders, .eml messages)\n"
                          "           or NAME<TAB>CODE lists, verify every code and write the ranked table;\n"
                          "           entries left out go to the report with the reason\n",
                          kTableOptionsHelp,
                          kTableOptions,
                          Table};
  const ToolCommand make{"make", "make SCORE", "  make     print a fresh code for SCORE\n", "", {}, Make};
  std::vector<ToolCommand> commands{verify};
  // kTableBuilt is a constant defined in another source file, not a macro, so the table command is
  // compiled and described in either case and merely left off the list when it is false.
  if (kTableBuilt) commands.push_back(table);
  commands.push_back(make);
  // The note goes first, so that a build without the table explains its absence ahead of the exit
  // codes.
  const std::string exitStatus = std::string(TableHelpNote()) + std::string(kExitStatus);
  return RunTool({kName, commands, exitStatus}, argc, argv);
}
