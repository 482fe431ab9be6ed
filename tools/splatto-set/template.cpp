// splatto-set template: a drawing guide at a strip's exact size, to draw the frames over in any
// paint program and hand back to strip or build.
#include <QPainter>
#include <filesystem>
#include <string>

#include "cli/commandwords.h"
#include "commands.h"
#include "desktop/dialoglook.h"
#include "drawingsession.h"
#include "imageset/stripgeometry.h"
#include "options.h"
#include "outputfile.h"
#include "pictures/bitmapfile.h"
#include "pictures/bitmapwriter.h"

namespace {

const QColor kGuideGrey(150, 150, 150);
const QColor kRimLine(220, 40, 40);
const QColor kUnusedColumn(255, 215, 215);

// The game's own empty hole, faded, so an author sees where the rim and the opening lie.
QImage FadedHole(int height) {
  QImage hole = ReadBuiltInBitmap(QStringLiteral(":/pictures/popup.bmp")).copy(0, 0, kStripFrameWidth, height);
  QPainter painter(&hole);
  // White at opacity 190 of 255 leaves about a quarter of the original contrast: black turns into
  // grey 190 and white stays white.
  painter.fillRect(hole.rect(), QColor(255, 255, 255, 190));
  return hole;
}

void DrawLabels(QPainter& painter, Strip kind, int frame, int left) {
  painter.setPen(Qt::black);
  painter.setFont(DialogFont(22, true));
  // Frames are numbered from 0, as FrameLeft counts them.
  painter.drawText(QRect(left + 4, 2, 40, 26), Qt::AlignLeft | Qt::AlignVCenter, QString::number(frame));
  // The caption starts at row 27, just below the number's box, which ends at row 27 (2 + 26 = 28
  // rows down, exclusive).
  painter.setFont(DialogFont(10));
  painter.drawText(QRect(left + 4, 27, kStripFrameWidth - 8, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(FrameCaption(kind, frame).data(), qsizetype(FrameCaption(kind, frame).size())));
}

// One frame box: the faded hole, a dotted outline, the column the hole never shows, the rim line.
void DrawFrame(QPainter& painter, Strip kind, int frame, const QImage& hole) {
  const StripShape& shape = ShapeOf(kind);
  const int left = FrameLeft(frame);
  painter.drawImage(left, 0, hole);
  // Painted over the hole, so the tint is not hidden by it. When columnsRead equals the frame
  // width the loop does nothing.
  for (int column = shape.columnsRead; column < kStripFrameWidth; ++column) {
    painter.fillRect(left + column, 0, 1, shape.frameHeight, kUnusedColumn);
  }
  painter.setPen(QPen(kGuideGrey, 1, Qt::DotLine));
  // With a pen one pixel wide, drawRect covers one column and one row more than the size it is
  // given, hence the - 1. Frame 1 is outlined from column 112 to 222, and the separator at 223
  // stays black.
  painter.drawRect(left, 0, kStripFrameWidth - 1, shape.frameHeight - 1);
  painter.setPen(QPen(kRimLine, 1, Qt::DashLine));
  painter.drawLine(left, kRimFrontRow, left + kStripFrameWidth - 1, kRimFrontRow);
  DrawLabels(painter, kind, frame, left);
  // DrawLabels left the pen black, so the red is set again; its small font is still in effect and
  // is used for this text too.
  painter.setPen(kRimLine);
  painter.drawText(QRect(left, kRimFrontRow - 13, kStripFrameWidth - 3, 12), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("rim in front"));
}

QImage DrawTemplate(Strip kind) {
  const StripShape& shape = ShapeOf(kind);
  // The first of the two allowed counts, which gives the sizes named in the help text: 5 pop-up
  // frames make 5 x 112 - 1 = 559 columns, 9 pie frames 1007.
  const int frames = shape.frameCounts[0];
  QImage guide(StripWidth(frames), shape.frameHeight, QImage::Format_RGB32);
  guide.fill(Qt::black);
  // Made once and drawn into each frame, so the built-in bitmap is decoded a single time. It is
  // cut to the strip's own height, which differs by a row between the two kinds.
  const QImage hole = FadedHole(shape.frameHeight);
  QPainter painter(&guide);
  for (int frame = 0; frame < frames; ++frame) DrawFrame(painter, kind, frame, hole);
  return guide;
}

int Run(const CommandLine& line) {
  constexpr std::string_view kNeed = "template needs --pop-up or --pie and the output file";
  const auto kind = ChosenStrip(line, kNeed);
  if (const int* status = std::get_if<int>(&kind)) return *status;
  // Exactly one operand is required, which makes the front() below valid.
  if (const auto problem = OperandCountProblem(line, 1, 1, kNeed)) return UsageError(*problem);
  const std::filesystem::path output = PathOfOperand(line.operands.front());
  const bool force = IsGiven(line, kForceOption.name);
  if (const auto status = RefuseExisting(output, force)) return *status;
  // Must exist before DrawTemplate and until the drawing is done, because the labels use fonts and
  // Qt needs a GUI application object for those. The argument checks above do without it.
  const DrawingSession session;
  const QImage guide = DrawTemplate(std::get<Strip>(kind));
  // The format is PNG whatever extension the output name has. No inputs are listed, since the
  // command reads no file of the user's.
  if (const auto problem = WritePictureFile(guide, output, "png", ToolOutput(force)))
    return Fail(output, problem->toStdString());
  return 0;
}

constexpr OptionForm kOptions[] = {kPopUpOption, kPieOption, kForceOption};

}  // namespace

const ToolCommand kTemplateCommand{"template",
                                   "template --pop-up|--pie [--force] OUTPUT.png",
                                   "  template draw a guide at the strip's exact size to draw the frames over\n",
                                   "  --pop-up              the pop-up strip's guide, 559 x 107\n"
                                   "  --pie                 the pie strip's guide, 1007 x 106\n"
                                   "  --force               replace an existing OUTPUT.png\n",
                                   kOptions,
                                   Run};
