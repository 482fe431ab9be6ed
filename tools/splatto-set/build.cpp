// splatto-set build: a set from two strips (bitmaps, or pictures converted to them) and texts,
// with the wizard's checks and its never-lose-a-file write, and a progress bar when standard
// output is a terminal.
#include <unistd.h>

#include <iostream>
#include <string>
#include <variant>

#include "cli/commandwords.h"
#include "commands.h"
#include "game/gametexts.h"
#include "game/singlebyte.h"
#include "imageset/builder.h"
#include "imageset/cursorcaptions.h"
#include "imageset/picturestrips.h"
#include "options.h"
#include "outputfile.h"
#include "stripcheck.h"

namespace {

// Builds one image set in stages that run strictly in order: the command line becomes a
// BuildCommand, the named files are checked, the strips are converted where needed, and the set is
// written. A stage that can be refused returns an exit code through an optional or a variant, and
// Run passes it on at once, so nothing later starts after a refusal. The texts are converted and
// measured while the options are read, before a file is looked at. The progress bar is tied to the
// writing stage through callbacks and exists only while that stage runs.
struct BuildCommand {
  BuildRequest request;
  bool force = false;
  bool check = false;  // warn about strips of sizes the game does not show as drawn
};

// The operand as the game's single-byte text, refused when longer than its field holds.
std::variant<std::string, int> TextFor(std::string_view option, std::string_view operand, std::size_t capacity) {
  // Converted before it is measured, so the limit counts the game's bytes and not those typed: an
  // é takes two bytes in UTF-8 but one here.
  std::string text = ToSingleByte(FromArgument(operand));
  if (text.size() > capacity) {
    return UsageError(std::string(option) + " holds at most " + std::to_string(capacity) + " characters");
  }
  return text;
}

// Stores the option's text in `field`; a usage error's exit code when it is refused.
std::optional<int> SetText(std::string& field, const GivenOption& option, std::string_view text, std::size_t capacity) {
  auto bytes = TextFor(option.spelled, text, capacity);
  if (const int* status = std::get_if<int>(&bytes)) return *status;
  // Reached only with an accepted text; a refused one leaves the field as it was.
  field = std::move(std::get<std::string>(bytes));
  return std::nullopt;
}

// "N=TEXT" for score band N.
std::optional<int> SetComment(ImageSetRecord& record, const GivenOption& option) {
  const std::string_view value = option.value;
  const auto equals = value.find('=');
  // For "3=Good" the '=' is at 1, so "3" gives band 3 and slot 2. Only the first '=' splits, so
  // the text may contain more of them.
  const auto band = NumberIn(value.substr(0, equals), 1, int(kCommentCount));
  // Without an '=' the substr above yields the whole value, and a bare "3" would pass as a band;
  // hence the separate test for npos.
  if (equals == std::string_view::npos || !band) return UsageError(option.spelled + " needs N=TEXT with N from 1 to 8");
  return SetText(record.comments[std::size_t(*band - 1)], option, value.substr(equals + 1), kCommentCapacity);
}

std::optional<int> SetCursor(ImageSetRecord& record, const GivenOption& option) {
  const auto cursor = NumberIn(option.value, 1, int(kCursorCaptions.size()));
  if (!cursor) return UsageError(option.spelled + " needs a number from 1 to 7");
  // The range check above keeps the number within what a byte holds.
  record.cursorNumber = static_cast<std::uint8_t>(*cursor);
  return std::nullopt;
}

// Applies one option to the command. Fields are simply assigned, so when an option is repeated the
// last one wins, while --comment replaces only the band it names.
std::optional<int> SetOption(BuildCommand& command, const GivenOption& option) {
  ImageSetRecord& record = command.request.record;
  if (option.name == "name") return SetText(record.setName, option, option.value, kTextCapacity);
  if (option.name == "message1") return SetText(record.endMessage1, option, option.value, kTextCapacity);
  if (option.name == "message2") return SetText(record.endMessage2, option, option.value, kTextCapacity);
  if (option.name == "comment") return SetComment(record, option);
  if (option.name == "cursor") return SetCursor(record, option);
  // The two flags carry no value that could be refused, so they fall through to the common return.
  if (option.name == kForceOption.name) command.force = true;
  if (option.name == "check") command.check = true;
  return std::nullopt;
}

// The command line of build, the texts starting as the game's built-in ones.
std::variant<BuildCommand, int> Parse(const CommandLine& line) {
  BuildCommand command;
  GameTexts defaults;
  LoadDefaultTexts(defaults);
  ImageSetRecord& record = command.request.record;
  // The defaults go in before the options are applied, so a given text replaces its default and
  // the rest stay. The set name gets none here.
  record.endMessage1 = defaults.endMessage1;
  record.endMessage2 = defaults.endMessage2;
  for (std::size_t i = 0; i < kCommentCount; ++i) record.comments[i] = defaults.comments[i];
  record.cursorNumber = 1;

  for (const GivenOption& option : line.options) {
    if (const auto status = SetOption(command, option)) return *status;
  }
  // Must come before the operands are indexed below. As the options are handled first, a bad
  // option is reported even when operands are missing too.
  if (const auto problem = OperandCountProblem(line, 3, 3, "build needs two bitmap files and the output file")) {
    return UsageError(*problem);
  }
  command.request.bitmap1 = PathOfOperand(line.operands[0]);
  command.request.bitmap2 = PathOfOperand(line.operands[1]);
  command.request.output = PathOfOperand(line.operands[2]);
  return command;
}

// The wizard's first-page checks, and no existing file replaced unasked.
std::optional<int> Check(const BuildCommand& command) {
  for (const auto& bitmap : {command.request.bitmap1, command.request.bitmap2}) {
    std::error_code error;
    const auto status = std::filesystem::status(bitmap, error);
    if (error) return Fail(bitmap, error.message());
    // A folder or a pipe has a status without any error, so it takes this second test to refuse
    // it.
    if (!std::filesystem::is_regular_file(status)) return Fail(bitmap, "not a regular file");
  }
  const auto& output = command.request.output;
  // A path such as "sets/" ends in a separator and has no file name.
  if (output.filename().empty()) return Fail("no output file name in " + ShownName(output));
  // Tested whatever --force says, and ahead of the test for an existing file, so that the message
  // names the real conflict.
  if (OutputIsAnInput(command.request)) return Fail("the output " + ShownName(output) + " is one of the bitmap files");
  return RefuseExisting(output, command.force);
}

// A bar on standard output, redrawn when the whole percentage changes.
class ProgressBar {
 public:
  static constexpr int kWidth = 40;

  // The callbacks hold a pointer to this bar, so it must stay in place and outlive the build that
  // calls them.
  BuildProgress hooks() {
    BuildProgress progress;
    progress.setMaxValue = [this](std::int32_t value) { max_ = value; };
    progress.setProgress = [this](std::int32_t value) { draw(value); };
    return progress;
  }
  ~ProgressBar() {
    // Ends the bar's line, so that a following message starts on a new one; a bar that was never
    // drawn prints nothing.
    if (percent_ >= 0) std::cout << '\n';
  }

 private:
  void draw(std::int32_t value) {
    // Widened to 64 bits because value * 100 overflows 32 bits from 21,474,837 on. The division
    // rounds down, and a maximum still at 0 counts as 0 percent.
    const int percent = max_ > 0 ? int(std::int64_t{value} * 100 / max_) : 0;
    if (percent == percent_) return;
    percent_ = percent;
    // With value 1000 of 3000, percent is 33 and 33 * 40 / 100 gives 13 cells filled and 27 dots.
    // A value within 0 to max_ keeps both counts from going negative.
    const int filled = percent * kWidth / 100;
    // The carriage return draws over the previous bar, and the flush is needed because no newline
    // follows.
    std::cout << "\r[" << std::string(std::size_t(filled), '#') << std::string(std::size_t(kWidth - filled), '.')
              << "] " << percent << '%' << std::flush;
  }

  std::int32_t max_ = 0;
  // No real percentage is -1, so the first call draws even at 0 percent.
  int percent_ = -1;
};

// How a failed build's summary ends: whether the old set of that name survived it.
std::string Consequence(bool oldSetLost) {
  return oldSetLost ? "the old set of this name was overwritten and is lost" : "nothing was written";
}

std::string Summary(const BuildResult& result) {
  switch (result.outcome) {
    case BuildOutcome::Done:
      return "done";
    case BuildOutcome::OutputIsInput:
      return "the output is one of the bitmap files";
    case BuildOutcome::CannotOpen:
      return "cannot open a bitmap or create the output";
    case BuildOutcome::TooLarge:
      return "the bitmaps are too large for an image set";
    case BuildOutcome::NotEnoughSpace:
      return "not enough disk space";
    case BuildOutcome::ReadFailed:
      return "a bitmap could not be read completely; " + Consequence(result.oldSetLost);
    case BuildOutcome::WriteFailed:
      // Leaves the switch for the return below, which also gives the function a result after the
      // switch.
      break;
  }
  return "the set could not be written completely; " + Consequence(result.oldSetLost);
}

int Run(const CommandLine& line) {
  auto parsed = Parse(line);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const BuildCommand& command = std::get<BuildCommand>(parsed);
  if (const auto status = Check(command)) return *status;
  auto strips = WithBitmapStrips(command.request);
  if (const auto* failure = std::get_if<BuildResult>(&strips)) {
    return Fail(Summary(*failure) + " (" + failure->detail + ")");
  }
  // From here on this request names the strips to build from, while command.request keeps the
  // paths as typed. It is a reference into strips, which must therefore live until the build ends.
  BuildRequest& request = std::get<BitmapStrips>(strips).request;
  request.mayReplace = command.force;
  if (command.check) {
    // Only warns: the build goes on whatever is found.
    WarnAboutStrips({request.bitmap1, request.bitmap2}, {command.request.bitmap1, command.request.bitmap2});
  }

  BuildResult result;
  if (isatty(STDOUT_FILENO)) {
    // The bar's scope closes before the outcome is examined, so its final newline comes out ahead
    // of any failure message.
    ProgressBar bar;
    result = BuildImageSet(request, bar.hooks());
  } else {
    result = BuildImageSet(request, {});
  }
  if (result.outcome != BuildOutcome::Done) return Fail(Summary(result) + " (" + result.detail + ")");
  return 0;
}

// The last value is true for options that take a text or number. A name added here also needs a
// branch in SetOption, which passes over names it does not know without an error.
constexpr OptionForm kOptions[] = {
    {"name", 0, true},   {"message1", 0, true}, {"message2", 0, true}, {"comment", 0, true},
    {"cursor", 0, true}, {"check", 0, false},   kForceOption,
};

}  // namespace

// The extern declaration in commands.h gives this constant external linkage. The limits in the
// help text are written by hand and must follow the capacities used in parsing.
const ToolCommand kBuildCommand{
    "build",
    "build [OPTION]... BMP1 BMP2 OUTPUT",
    "  build    write the set OUTPUT from the pop-up strip BMP1 and the pie strip BMP2;\n"
    "           a strip in another picture format is stored as a 24-bit bitmap; texts\n"
    "           not given are the game's built-in ones. Names and messages hold up to\n"
    "           200 characters, comments up to 240; characters outside Windows-1252\n"
    "           become '?'\n",
    "  --name TEXT           the set's name, shown in the window caption (none by default)\n"
    "  --message1 TEXT       end-of-game message before the number of pies\n"
    "  --message2 TEXT       end-of-game message between the pies and the score\n"
    "  --comment N=TEXT      the comment for score band N, 1 to 8 (may be repeated)\n"
    "  --cursor N            the game cursor, 1 to 7 (default 1)\n"
    "  --check               warn when a strip's size is not one the game shows as drawn\n"
    "  --force               replace an existing OUTPUT\n",
    kOptions,
    Run};
