// splatto-set thumbnail: a preview of a set for file managers, the face fully up over the rim
// with the set's name beneath.
#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <string>

#include "cli/commandwords.h"
#include "commands.h"
#include "desktop/dialoglook.h"
#include "drawingsession.h"
#include "game/singlebyte.h"
#include "imageset/stripgeometry.h"
#include "options.h"
#include "pictures/bitmapfile.h"
#include "pictures/bitmapwriter.h"
#include "setfile.h"

namespace {

constexpr int kDefaultSize = 128;
constexpr int kSmallestSize = 16;
constexpr int kLargestSize = 1024;
constexpr int kFullyUpFrame = 4;
constexpr int kHoleHeight = 131;
constexpr int kRimTop = kFrameRowsRead;
constexpr int kRimRows = 23;

// The last frame wholly inside a strip `width` columns wide, up to the fully-up one.
int FaceFrame(int width) { return std::clamp((width + 1) / kStripFramePitch - 1, 0, kFullyUpFrame); }

// What a hole shows with the face fully up: the frame above the game's rim.
QImage FaceOverRim(const QImage& popUpStrip) {
  QImage hole(kStripFrameWidth, kHoleHeight, QImage::Format_RGB32);
  hole.fill(Qt::white);
  QPainter painter(&hole);
  const QRect frame(FrameLeft(FaceFrame(popUpStrip.width())), 0, kStripFrameWidth, kFrameRowsRead);
  const QRect present = frame & popUpStrip.rect();
  painter.drawImage(present.topLeft() - frame.topLeft(), popUpStrip, present);
  painter.drawImage(QRect(0, kRimTop, kStripFrameWidth, kRimRows),
                    ReadBuiltInBitmap(QStringLiteral(":/pictures/foot.bmp")));
  return hole;
}

// A square picture: the hole scaled to the upper part, the name in the lower fifth.
QImage DrawThumbnail(const QImage& popUpStrip, const QString& name, int size) {
  QImage thumbnail(size, size, QImage::Format_ARGB32);
  thumbnail.fill(Qt::transparent);
  QPainter painter(&thumbnail);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const int textHeight = name.isEmpty() ? 0 : size / 5;
  const QImage hole = FaceOverRim(popUpStrip);
  const QSize holeSize = hole.size().scaled(size, size - textHeight, Qt::KeepAspectRatio);
  painter.drawImage(QRect(QPoint((size - holeSize.width()) / 2, 0), holeSize), hole);
  if (textHeight > 0) {
    const QFont font = DialogFont(std::max(6, textHeight / 2), true);
    painter.setFont(font);
    const QRect band(0, size - textHeight, size, textHeight);
    painter.fillRect(band, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignCenter, QFontMetrics(font).elidedText(name, Qt::ElideRight, size - 2));
  }
  return thumbnail;
}

// A file manager may create the output itself and read the picture back through the handle it
// holds, so an existing file is written into; a new name or a link gets a new file.
OutputRules ThumbnailOutput(const std::filesystem::path& set) {
  OutputRules rules;
  rules.inPlace = InPlace::Always;
  rules.inputs = {set};
  return rules;
}

int Run(const CommandLine& line) {
  int size = kDefaultSize;
  if (const GivenOption* chosen = LastGiven(line, "size")) {
    const auto number = NumberIn(chosen->value, kSmallestSize, kLargestSize);
    if (!number) return UsageError(chosen->spelled + " needs a size from 16 to 1024, not '" + chosen->value + "'");
    size = *number;
  }
  if (const auto problem = OperandCountProblem(line, 2, 2, "thumbnail needs a set file and the output file")) {
    return UsageError(*problem);
  }
  const std::filesystem::path setName = PathOfOperand(line.operands[0]);
  const std::filesystem::path output = PathOfOperand(line.operands[1]);
  auto read = ReadSetFile(setName);
  if (const auto* problem = std::get_if<std::string>(&read)) return Fail(*problem);
  const OpenedSet& set = std::get<OpenedSet>(read);
  QBuffer buffer;
  buffer.setData(set.bitmap1);
  buffer.open(QIODevice::ReadOnly);
  const BitmapRead strip = ReadBitmap(buffer);
  if (strip.image.isNull()) return Fail(setName, "the pop-up strip does not decode as a bitmap");

  const DrawingSession session;
  const QImage thumbnail = DrawThumbnail(strip.image, DisplayText(set.file.record.setName), size);
  if (const auto problem = WritePictureFile(thumbnail, output, "png", ThumbnailOutput(setName))) {
    return Fail(output, problem->toStdString());
  }
  return 0;
}

constexpr OptionForm kOptions[] = {{"size", 's', true}};

}  // namespace

const ToolCommand kThumbnailCommand{
    "thumbnail",
    "thumbnail [-s SIZE] FILE OUTPUT.png",
    "  thumbnail draw a SIZE x SIZE preview (128 unless given) of the set's face and name;\n"
    "           an existing OUTPUT.png is written into, as file managers expect\n",
    "  -s, --size SIZE       the preview's width and height, 16 to 1024 (default 128)\n",
    kOptions,
    Run};
