// The tools' command lines by GNU rules: each form of a command line against what a command
// gets from it, or the problem that names the wrong word.
#include "cli/gnuoptions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A command's options in the shapes the tools use: flags, long options with a value, a short
// name with and without a value, and two long names that share a start.
constexpr OptionForm kSpecs[] = {
    {"force", 0, false}, {"fit", 0, false}, {"name", 0, true}, {"output", 'o', true}, {"verbose", 'v', false},
};

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// What a command sees, in one line: "help", "version", each option as name=value, each operand in
// brackets, in that order.
std::string Seen(const CommandLine& line) {
  std::string seen;
  if (line.help) seen += "help ";
  if (line.version) seen += "version ";
  for (const GivenOption& option : line.options) seen += std::string(option.name) + "=" + option.value + " ";
  for (const std::string& operand : line.operands) seen += "[" + operand + "] ";
  return seen;
}

std::string Parsed(const std::string& words, OperandPlace place = OperandPlace::Anywhere) {
  auto parsed = ParseOptions(Split(words), kSpecs, place);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return "error: " + *problem;
  return Seen(std::get<CommandLine>(parsed));
}

TEST(GnuOptions, EachFormGivesWhatTheCommandSees) {
  const struct {
    const char* words;
    const char* seen;
  } cases[] = {
      {"a b", "[a] [b] "},
      {"--name=Foo a", "name=Foo [a] "},
      {"--name Foo a", "name=Foo [a] "},
      {"--name= a", "name= [a] "},
      {"--name=a=b", "name=a=b "},
      {"a --name Foo b", "name=Foo [a] [b] "},
      {"a b --force", "force= [a] [b] "},
      {"--force a b", "force= [a] [b] "},
      {"-o out a", "output=out [a] "},
      {"-oout a", "output=out [a] "},
      {"--output=out a", "output=out [a] "},
      {"--out out a", "output=out [a] "},
      {"-vo out", "verbose= output=out "},
      {"--fo a", "force= [a] "},
      {"--name --force", "name=--force "},
      {"-- --force -o", "[--force] [-o] "},
      {"a -- -b", "[a] [-b] "},
      {"- a", "[-] [a] "},
      {"-2", "[-2] "},
      {"--name -2 -30", "name=-2 [-30] "},
      {"-o -5", "output=-5 "},
      {"--name a --name b", "name=a name=b "},
      {"-h", "help "},
      {"a --help", "help [a] "},
      {"--he", "help "},
      {"--version a", "version [a] "},
      {"--bogus", "error: unknown option '--bogus'"},
      {"a --bogus=1", "error: unknown option '--bogus=1'"},
      {"-x", "error: unknown option '-x'"},
      {"-vx", "error: unknown option '-x'"},
      {"--f a", "error: option '--f' is ambiguous; it could be --force or --fit"},
      {"a --name", "error: --name needs a value"},
      {"a -o", "error: -o needs a value"},
      {"a --out", "error: --output needs a value"},
      {"--force=yes a", "error: option '--force=yes': --force takes no value"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parsed(c.words), c.seen) << c.words;
}

// A tool's own options end at the command's name: what follows is the command's.
TEST(GnuOptions, TheFirstOperandEndsTheToolsOptions) {
  const struct {
    const char* words;
    const char* seen;
  } cases[] = {
      {"build --name x", "[build] [--name] [x] "},
      {"--version build", "version [build] "},
      {"-h", "help "},
      {"--bogus build", "error: unknown option '--bogus'"},
      {"-- --help", "[--help] "},
  };
  for (const auto& c : cases) EXPECT_EQ(Parsed(c.words, OperandPlace::AfterOptions), c.seen) << c.words;
}

// glibc keeps its place between lists of words; every list is read from its start all the same.
TEST(GnuOptions, AListStartsAfreshAfterOneLeftHalfRead) {
  EXPECT_EQ(Parsed("-vx"), "error: unknown option '-x'");
  EXPECT_EQ(Parsed("-vo"), "error: -o needs a value");
  EXPECT_EQ(Parsed("a -v"), "verbose= [a] ");
}

// POSIXLY_CORRECT stops options at the first operand for getopt's usual order; the tools keep
// reading options after operands whatever the environment says.
TEST(GnuOptions, PosixlyCorrectChangesNothing) {
  ::setenv("POSIXLY_CORRECT", "1", 1);
  const std::string seen = Parsed("a --force b");
  ::unsetenv("POSIXLY_CORRECT");
  EXPECT_EQ(seen, "force= [a] [b] ");
}

TEST(GnuOptions, TheLastGivenValueCountsAndTheCountOfOperandsIsChecked) {
  const auto line = std::get<CommandLine>(ParseOptions(Split("--name a x --name b y z"), kSpecs));
  ASSERT_NE(LastGiven(line, "name"), nullptr);
  EXPECT_EQ(LastGiven(line, "name")->value, "b");
  EXPECT_EQ(LastGiven(line, "name")->spelled, "--name");
  EXPECT_FALSE(IsGiven(line, "force"));
  EXPECT_EQ(OperandCountProblem(line, 3, 3, "needs three"), std::nullopt);
  EXPECT_EQ(OperandCountProblem(line, 4, 4, "needs four"), "needs four");
  EXPECT_EQ(OperandCountProblem(line, 1, 2, "needs one or two"), "extra operand 'z'; needs one or two");
}

}  // namespace
