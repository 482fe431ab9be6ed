// The command lines of the tools, read by GNU rules through glibc's getopt_long: `--opt=value`
// and `--opt value`, a long name shortened while it stays unique, short options clustered or with
// their value attached, options before and after the operands, `--` ends the options. A word that
// is a negative number (`-2`) is an operand or a value, never an option, so a score can be one.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct OptionForm {
  std::string_view name;  // the long name, without "--"
  char letter = 0;        // the short name, or 0 for none
  bool takesValue = false;
};

struct GivenOption {
  std::string_view name;  // the long name of its form
  std::string spelled;    // "--name" or "-n", as it was asked for, for messages
  std::string value;      // empty for an option that takes none
};

struct CommandLine {
  std::vector<GivenOption> options;   // in the order given
  std::vector<std::string> operands;  // in the order given
  bool help = false;                  // -h or --help
  bool version = false;               // --version
};

// Where the operands may stand: anywhere among the options, or only after them (a tool's own
// options, which the command's name ends).
enum class OperandPlace { Anywhere, AfterOptions };

// Reads `words` (what follows the program's or the command's name) by the options of `forms`, to
// which -h, --help and --version are added. A usage problem names the word that is wrong.
std::variant<CommandLine, std::string> ParseOptions(const std::vector<std::string>& words,
                                                    std::span<const OptionForm> forms,
                                                    OperandPlace place = OperandPlace::Anywhere);

// The last time the option `name` was given, or nothing.
const GivenOption* LastGiven(const CommandLine& line, std::string_view name);

bool IsGiven(const CommandLine& line, std::string_view name);

// `need` when there are fewer than `fewest` operands; the first word beyond `most` when there are
// more, with `need`; nothing when the count is right.
std::optional<std::string> OperandCountProblem(const CommandLine& line, std::size_t fewest, std::size_t most,
                                               std::string_view need);
