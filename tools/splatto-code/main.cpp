// splatto-code: verifies the score codes players mail in, builds the high-score table from their
// mails, and makes codes for testing.
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "codecheck.h"
#include "app/programinfo.h"
#include "game/randomsource.h"
#include "gameover/scorecode.h"
#include "tablecommand.h"

namespace {

constexpr int kInvalidCode = 1;
constexpr int kUsageError = 2;

constexpr std::string_view kUsage =
    "Usage: splatto-code verify CODE...\n"
    "       splatto-code table [--format text|csv|html|json] [--output FILE] [--report FILE] INPUT...\n"
    "       splatto-code make SCORE\n"
    "\n"
    "  verify   print the score each code encodes, or why it does not count;\n"
    "           codes may be in any case and have blanks around them\n"
    "  table    read the players' mails (mbox files, Maildir folders, .eml messages)\n"
    "           or NAME<TAB>CODE lists, verify every code and write the ranked table;\n"
    "           entries left out go to the report with the reason\n"
    "  make     print a fresh code for SCORE\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when every code is valid or the table is written, 1 when a code does\n"
    "not count or the table cannot be made, 2 on a usage error.\n";

int UsageError(std::string_view problem) {
  std::cerr << "splatto-code: " << problem << "\nTry 'splatto-code --help' for more information.\n";
  return kUsageError;
}

int Verify(const std::vector<std::string_view>& codes) {
  if (codes.empty()) return UsageError("verify needs at least one code");
  int status = 0;
  for (const std::string_view code : codes) {
    const CodeCheck check = CheckCode(code);
    std::cout << VerifyLine(check) << '\n';
    if (check.verdict != CodeVerdict::Valid) status = kInvalidCode;
  }
  return status;
}

int Make(const std::vector<std::string_view>& operands) {
  if (operands.size() != 1) return UsageError("make needs exactly one score");
  const std::string_view text = operands.front();
  std::int32_t score = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return UsageError("'" + std::string(text) + "' is not a score (a whole number of 32 bits)");
  }
  ClockRandomSource random;
  random.reseedFromTimeOfDay();
  std::cout << MakeScoreCode(score, random) << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return UsageError("no command given");
  const std::string_view command = args.front();
  const std::vector<std::string_view> operands(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h") {
    std::cout << kUsage << TableHelpNote() << HelpFooter();
    return 0;
  }
  if (command == "--version") {
    std::cout << VersionText("splatto-code");
    return 0;
  }
  if (command == "verify") return Verify(operands);
  if (command == "make") return Make(operands);
  if (command == "table") return RunTable(operands, UsageError);
  return UsageError("unknown command '" + std::string(command) + "'");
}
