// splatto-set build: a set from two strips (bitmaps, or pictures converted to them) and texts,
// with the wizard's checks and its never-lose-a-file write, and a progress bar when standard
// output is a terminal.
#include <unistd.h>

#include <iostream>
#include <string>
#include <variant>

#include "commands.h"
#include "game/singlebyte.h"
#include "game/gametexts.h"
#include "imageset/builder.h"
#include "imageset/cursorcaptions.h"
#include "imageset/picturestrips.h"
#include "options.h"
#include "outputfile.h"
#include "stripcheck.h"

namespace {

struct BuildCommand {
  BuildRequest request;
  bool force = false;
  bool check = false;  // warn about strips of sizes the game does not show as drawn
};

// The operand as the game's single-byte text, refused when longer than its field holds.
std::variant<std::string, int> TextFor(std::string_view option, std::string_view operand, std::size_t capacity) {
  std::string text = ToSingleByte(FromArgument(operand));
  if (text.size() > capacity) {
    return UsageError(std::string(option) + " holds at most " + std::to_string(capacity) + " characters");
  }
  return text;
}

// Stores the option's text in `field`; a usage error's exit code when it is refused.
std::optional<int> SetText(std::string& field, std::string_view option, std::string_view operand, std::size_t capacity) {
  auto text = TextFor(option, operand, capacity);
  if (const int* status = std::get_if<int>(&text)) return *status;
  field = std::move(std::get<std::string>(text));
  return std::nullopt;
}

// "N=TEXT" for score band N.
std::optional<int> SetComment(ImageSetRecord& record, std::string_view operand) {
  const auto equals = operand.find('=');
  const auto band = NumberIn(operand.substr(0, equals), 1, int(kCommentCount));
  if (equals == std::string_view::npos || !band) return UsageError("--comment needs N=TEXT with N from 1 to 8");
  return SetText(record.comments[std::size_t(*band - 1)], "--comment", operand.substr(equals + 1), kCommentCapacity);
}

std::optional<int> SetOption(BuildCommand& command, std::string_view option, std::string_view value) {
  ImageSetRecord& record = command.request.record;
  if (option == "--name") return SetText(record.setName, option, value, kTextCapacity);
  if (option == "--message1") return SetText(record.endMessage1, option, value, kTextCapacity);
  if (option == "--message2") return SetText(record.endMessage2, option, value, kTextCapacity);
  if (option == "--comment") return SetComment(record, value);
  const auto cursor = NumberIn(value, 1, int(kCursorCaptions.size()));
  if (!cursor) return UsageError("--cursor needs a number from 1 to 7");
  record.cursorNumber = static_cast<std::uint8_t>(*cursor);
  return std::nullopt;
}

bool TakesValue(std::string_view option) {
  return option == "--name" || option == "--message1" || option == "--message2" || option == "--comment" ||
         option == "--cursor";
}

// The command line of build, the texts starting as the game's built-in ones.
std::variant<BuildCommand, int> Parse(const Arguments& operands) {
  BuildCommand command;
  GameTexts defaults;
  LoadDefaultTexts(defaults);
  ImageSetRecord& record = command.request.record;
  record.endMessage1 = defaults.endMessage1;
  record.endMessage2 = defaults.endMessage2;
  for (std::size_t i = 0; i < kCommentCount; ++i) record.comments[i] = defaults.comments[i];
  record.cursorNumber = 1;

  std::vector<std::string_view> files;
  for (std::size_t i = 0; i < operands.size(); ++i) {
    const std::string_view operand = operands[i];
    if (operand == "--force") {
      command.force = true;
    } else if (operand == "--check") {
      command.check = true;
    } else if (TakesValue(operand)) {
      if (i + 1 == operands.size()) return UsageError(std::string(operand) + " needs a value");
      if (const auto status = SetOption(command, operand, operands[++i])) return *status;
    } else if (operand.starts_with("--")) {
      return UsageError("unknown option '" + std::string(operand) + "'");
    } else {
      files.push_back(operand);
    }
  }
  if (files.size() != 3) return UsageError("build needs two bitmap files and the output file");
  command.request.bitmap1 = files[0];
  command.request.bitmap2 = files[1];
  command.request.output = files[2];
  return command;
}

// The wizard's first-page checks, and no existing file replaced unasked.
std::optional<int> Check(const BuildCommand& command) {
  for (const auto& bitmap : {command.request.bitmap1, command.request.bitmap2}) {
    std::error_code error;
    const auto status = std::filesystem::status(bitmap, error);
    if (error) return Fail(bitmap.string() + ": " + error.message());
    if (!std::filesystem::is_regular_file(status)) return Fail(bitmap.string() + ": not a regular file");
  }
  const auto& output = command.request.output;
  if (output.filename().empty()) return Fail("no output file name in " + output.string());
  if (OutputIsAnInput(command.request)) return Fail("the output " + output.string() + " is one of the bitmap files");
  return RefuseExisting(output, command.force);
}

// A bar on standard output, redrawn when the whole percentage changes.
class ProgressBar {
 public:
  static constexpr int kWidth = 40;

  BuildProgress hooks() {
    BuildProgress progress;
    progress.setMaxValue = [this](std::int32_t value) { max_ = value; };
    progress.setProgress = [this](std::int32_t value) { draw(value); };
    return progress;
  }
  ~ProgressBar() {
    if (percent_ >= 0) std::cout << '\n';
  }

 private:
  void draw(std::int32_t value) {
    const int percent = max_ > 0 ? int(std::int64_t{value} * 100 / max_) : 0;
    if (percent == percent_) return;
    percent_ = percent;
    const int filled = percent * kWidth / 100;
    std::cout << "\r[" << std::string(std::size_t(filled), '#') << std::string(std::size_t(kWidth - filled), '.')
              << "] " << percent << '%' << std::flush;
  }

  std::int32_t max_ = 0;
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
      break;
  }
  return "the set could not be written completely; " + Consequence(result.oldSetLost);
}

}  // namespace

int RunBuild(const Arguments& operands) {
  auto parsed = Parse(operands);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const BuildCommand& command = std::get<BuildCommand>(parsed);
  if (const auto status = Check(command)) return *status;
  auto strips = WithBitmapStrips(command.request);
  if (const auto* failure = std::get_if<BuildResult>(&strips)) {
    return Fail(Summary(*failure) + " (" + failure->detail + ")");
  }
  const BuildRequest& request = std::get<BitmapStrips>(strips).request;
  if (command.check) {
    WarnAboutStrips({request.bitmap1, request.bitmap2}, {command.request.bitmap1, command.request.bitmap2});
  }

  BuildResult result;
  if (isatty(STDOUT_FILENO)) {
    ProgressBar bar;
    result = BuildImageSet(request, bar.hooks());
  } else {
    result = BuildImageSet(request, {});
  }
  if (result.outcome != BuildOutcome::Done) return Fail(Summary(result) + " (" + result.detail + ")");
  return 0;
}
