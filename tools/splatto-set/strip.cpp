// splatto-set strip: a pop-up or pie strip assembled from separate frame pictures, laid out
// exactly as the game reads it and written as a 24-bit uncompressed bitmap.
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <string>
#include <variant>

#include "cli/commandwords.h"
#include "commands.h"
#include "imageset/builder.h"
#include "imageset/stripgeometry.h"
#include "options.h"
#include "outputfile.h"
#include "pictures/bitmapwriter.h"
#include "pictures/picturefile.h"

namespace {

// More pictures than any strip takes, and few enough that a file of countless frames is cut short.
constexpr std::size_t kMostPictures = 100;

// Parse fills this once and Run then only reads it. The empty output path doubles as the sign that
// -o was not given.
struct StripCommand {
  Strip kind = Strip::PopUp;
  std::vector<std::filesystem::path> frameFiles;
  std::filesystem::path output;
  bool fit = false;
  bool force = false;
  QColor background = Qt::white;
};

// One frame and where it came from, for messages.
struct Frame {
  QImage picture;
  std::string origin;  // the file, and the frame's number inside it when the file holds several
};

// Applies one option; nothing means it was accepted, a number is the exit status to end with.
// Parse calls it in the order of the list, so when an option is repeated the later value replaces
// the earlier one. --pop-up and --pie match no line here, because ChosenStrip has dealt with them.
std::optional<int> SetOption(StripCommand& command, const GivenOption& option) {
  if (option.name == "fit") command.fit = true;
  if (option.name == kForceOption.name) command.force = true;
  if (option.name == "output") command.output = PathOfOperand(option.value);
  if (option.name == "background") {
    command.background = QColor::fromString(FromArgument(option.value));
    if (!command.background.isValid()) {
      return UsageError(option.spelled + " needs a colour such as white or #ff8000, not '" + option.value + "'");
    }
  }
  return std::nullopt;
}

// Either a complete command or the exit status of a usage error that has already been printed, so
// the caller must not print another.
std::variant<StripCommand, int> Parse(const CommandLine& line) {
  StripCommand command;
  const auto kind = ChosenStrip(line, "strip needs --pop-up or --pie");
  if (const int* status = std::get_if<int>(&kind)) return *status;
  command.kind = std::get<Strip>(kind);
  for (const GivenOption& option : line.options) {
    if (const auto status = SetOption(command, option)) return *status;
  }
  // Tested only after the loop, when every option has been applied.
  if (command.output.empty()) return UsageError("strip needs -o and the strip's file name");
  if (line.operands.empty()) return UsageError("strip needs the frame pictures");
  for (const std::string& operand : line.operands) command.frameFiles.push_back(PathOfOperand(operand));
  return command;
}

// Every picture of every file, in order: an animated GIF supplies all its frames.
std::variant<std::vector<Frame>, int> ReadFrames(const std::vector<std::filesystem::path>& files) {
  std::vector<Frame> frames;
  for (const std::filesystem::path& file : files) {
    // The limit holds for each file, not for the whole list. A file that reaches it supplies far
    // more frames than a strip takes, so Run refuses the total later.
    PicturesRead read = ReadPictures(file, kMostPictures);
    if (read.pictures.empty()) return Fail(file, read.error.toStdString());
    // The frame number is added only where the file name alone would be ambiguous: the third
    // picture of an animated file has n = 2 and is reported as "(frame 3)", while a single picture
    // goes by its name.
    const bool several = read.pictures.size() > 1;
    for (std::size_t n = 0; n < read.pictures.size(); ++n) {
      const std::string origin = ShownName(file) + (several ? " (frame " + std::to_string(n + 1) + ")" : "");
      frames.push_back({std::move(read.pictures[n]), origin});
    }
  }
  return frames;
}

// The frame at the strip's frame size: as it is, or scaled to fit with its aspect kept and
// centred on the background.
std::variant<QImage, int> Sized(const Frame& frame, QSize size, const StripCommand& command) {
  // A frame of the right size is still flattened, so that its transparent parts take the
  // background colour and not the black that Assemble fills the strip with.
  if (frame.picture.size() == size) return FlattenedOnto(frame.picture, command.background);
  if (!command.fit) {
    return Fail(frame.origin + " is " + std::to_string(frame.picture.width()) + " x " +
                std::to_string(frame.picture.height()) + ", not " + std::to_string(size.width()) + " x " +
                std::to_string(size.height()) + " (--fit scales it)");
  }
  // The side that is tighter decides the scale. A 222 x 100 picture for a 111 x 107 frame becomes
  // 111 x 50 and is drawn at column 0, row (107 - 50) / 2 = 28, which leaves 28 background rows
  // above it and 29 below. Smaller pictures are enlarged in the same way.
  const QImage scaled = frame.picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage fitted(size, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the fill must come before the drawing; it also shows
  // through transparent parts of the scaled picture.
  fitted.fill(command.background);
  QPainter painter(&fitted);
  painter.drawImage((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
  return fitted;
}

// The frames side by side, frame f at column 112 f, black separator columns between them.
std::variant<QImage, int> Assemble(const std::vector<Frame>& frames, const StripCommand& command) {
  const StripShape& shape = ShapeOf(command.kind);
  const int count = int(frames.size());
  QImage strip(StripWidth(count), shape.frameHeight, QImage::Format_RGB32);
  // This fill is what makes the separators: frame 0 covers columns 0 to 110, column 111 stays
  // black and frame 1 starts at column 112. Five frames thus need 5 x 112 - 1 = 559 columns, with
  // no separator after the last.
  strip.fill(Qt::black);
  QPainter painter(&strip);
  for (int f = 0; f < count; ++f) {
    auto sized = Sized(frames[std::size_t(f)], {kStripFrameWidth, shape.frameHeight}, command);
    // The first frame that can't be used ends the work; Sized has already printed why.
    if (const int* status = std::get_if<int>(&sized)) return *status;
    painter.drawImage(FrameLeft(f), 0, std::get<QImage>(sized));
  }
  return strip;
}

// Compares with SameFile and not by path text, since one file can be reached under different
// names.
bool IsAFrameFile(const StripCommand& command) {
  return std::any_of(command.frameFiles.begin(), command.frameFiles.end(),
                     [&command](const std::filesystem::path& file) { return SameFile(file, command.output); });
}

int Run(const CommandLine& line) {
  auto parsed = Parse(line);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const StripCommand& command = std::get<StripCommand>(parsed);
  // Comes before RefuseExisting, whose message would suggest --force, and applies even when
  // --force is given: replacing a frame with the strip would lose the frame.
  if (IsAFrameFile(command)) return Fail("the output " + ShownName(command.output) + " is one of the frames");
  // Refusing here spares the user the decoding of all frames for a strip that could not be
  // written.
  if (const auto status = RefuseExisting(command.output, command.force)) return *status;

  auto frames = ReadFrames(command.frameFiles);
  if (const int* status = std::get_if<int>(&frames)) return *status;
  const auto& list = std::get<std::vector<Frame>>(frames);
  const StripShape& shape = ShapeOf(command.kind);
  // Counted in pictures, not files, and so only possible after reading: an animated file of four
  // frames and one single picture make a valid pop-up strip of five.
  if (!IsFrameCount(command.kind, int(list.size()))) {
    return Fail("a " + std::string(shape.role) + " takes " + std::to_string(shape.frameCounts[0]) + " or " +
                std::to_string(shape.frameCounts[1]) + " frames, not " + std::to_string(list.size()));
  }
  auto strip = Assemble(list, command);
  if (const int* status = std::get_if<int>(&strip)) return *status;
  // The frame files go along as inputs, so the writer has the same rule to keep as IsAFrameFile.
  const OutputRules rules = ToolOutput(command.force, command.frameFiles);
  if (const auto problem = WriteBitmapFile(std::get<QImage>(strip), command.output, rules)) {
    return Fail(command.output, problem->toStdString());
  }
  return 0;
}

// The names must agree with those SetOption compares: an option added only here would be accepted
// and then have no effect.
constexpr OptionForm kOptions[] = {
    kPopUpOption, kPieOption, {"fit", 0, false}, {"background", 0, true}, kForceOption, {"output", 'o', true},
};

}  // namespace

const ToolCommand kStripCommand{
    "strip",
    "strip --pop-up|--pie [--fit] [--background COLOUR] [--force] FRAME... -o STRIP",
    "  strip    assemble 5 or 6 pop-up frames (111 x 107) or 9 or 10 pie frames (111 x 106),\n"
    "           pictures of any format Qt reads (an animated GIF gives all its frames),\n"
    "           into a 24-bit bitmap strip; --fit scales other sizes onto the background\n"
    "           colour (white unless --background is given)\n",
    "  --pop-up              a pop-up strip\n"
    "  --pie                 a pie strip\n"
    "  --fit                 scale frames of another size to fit, their aspect kept\n"
    "  --background COLOUR   the colour around fitted frames and under transparent parts\n"
    "                        (a name or #rrggbb; white unless given)\n"
    "  -o, --output STRIP    the strip's file name\n"
    "  --force               replace an existing STRIP\n",
    kOptions,
    Run};
