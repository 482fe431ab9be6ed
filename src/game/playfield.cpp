// The playfield: layout of the main window's controls, frame sources and the digit counters.
#include "game/playfield.h"

#include <QWidget>
#include <string>

#include "desktop/cursorregistry.h"
#include "game/framecopy.h"
#include "game/holeview.h"
#include "pictures/bitmapfile.h"

namespace {
// Builds the window's controls once, then redraws them by copying rectangles from picture stores,
// read when first needed, into the controls' own surfaces. Frames for a hole pass from paintHole
// or paintEndPictures through copyIntoHole, which repaints just what changed and records in shown_
// which frame the hole holds. That record and changes_ rest on the current stores, so loadStrip
// clears both when it swaps a picture. preparePlayfield gives the counters and holes their
// surfaces and seeds the record, so it belongs before the first round.
constexpr int kHoleWidth = 111;
constexpr int kHoleHeight = 131;
// Rows 0 to 106 take the frame and rows 107 to 129 the rim, so frame copies leave the rim alone;
// row 130, the last of the 131, keeps the white fill.
constexpr QRect kFrameArea(0, 0, kHoleWidth, 107);
constexpr QRect kRimArea(0, 107, kHoleWidth, 23);
constexpr int kDigitWidth = 30;
constexpr int kDigitHeight = 51;

struct HolePlace {
  int left;
  int top;
};
// Hole 1 to 13: rows of 4, 5 and 4.
constexpr std::array<HolePlace, kHoleCount> kHolePlaces{{{56, 2},
                                                         {168, 2},
                                                         {280, 2},
                                                         {392, 2},
                                                         {0, 132},
                                                         {112, 132},
                                                         {224, 132},
                                                         {336, 132},
                                                         {448, 132},
                                                         {48, 262},
                                                         {160, 262},
                                                         {272, 262},
                                                         {384, 262}}};

// Indexed by the numeric value of Store, so the order must match the enumerators: Store::Numbers
// is 3 and finds numbers.bmp.
constexpr std::array<const char*, 7> kStoreFiles{
    ":/pictures/popup.bmp", ":/pictures/pie.bmp",  ":/pictures/count.bmp", ":/pictures/numbers.bmp",
    ":/pictures/again.bmp", ":/pictures/over.bmp", ":/pictures/foot.bmp"};

QWidget* MakePanel(QWidget* parent, const char* name, QRect geometry, Qt::GlobalColor colour) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setGeometry(geometry);
  // A plain child QWidget does not fill its own background, so the palette colour below shows only
  // with this on.
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, colour);
  panel->setPalette(palette);
  return panel;
}

// A picture control that is not a hole.
PictureView* MakeBox(QWidget* parent, const char* name, QRect geometry) {
  auto* box = new PictureView(parent, geometry);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

PictureView* MakePicture(QWidget* parent, const char* name, QRect geometry, const char* resource) {
  PictureView* box = MakeBox(parent, name, geometry);
  box->setPicture(ReadBuiltInBitmap(resource));
  return box;
}

// Source rectangle (x1, y1)-(x2, y2), right and bottom exclusive.
QRect Span(int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1, y2 - y1); }
}  // namespace

Playfield::Playfield(QWidget& window) : QObject(&window), window_(window), changes_(kFrameArea) {
  // Reads the pictures that the idle playfield shows, so that preparePlayfield finds them already
  // in stores_; the two strips and the countdown wait for a round.
  for (const Store store : {Store::Numbers, Store::Again, Store::Over, Store::Foot}) picture(store);

  bannerPanel = MakePanel(&window, "bannerPanel", QRect(0, 0, window.width(), 81), Qt::black);
  bannerPanel->setCursor(Qt::ForbiddenCursor);
  banner = MakePicture(bannerPanel, "banner", QRect(0, 0, 594, 31), ":/pictures/banner.bmp");
  counterPanel = MakePanel(bannerPanel, "counterPanel", QRect(96, 32, 441, 49), Qt::black);
  scoreWord = MakePicture(counterPanel, "scoreWord", QRect(0, -2, 119, 51), ":/pictures/scoreword.bmp");
  scoreCounter = MakeBox(counterPanel, "scoreCounter", QRect(119, -2, 120, 51));
  timeWord = MakePicture(counterPanel, "timeWord", QRect(263, -2, 119, 51), ":/pictures/timeword.bmp");
  timeCounter = MakeBox(counterPanel, "timeCounter", QRect(381, -2, 60, 51));
  holeArea = MakePanel(&window, "holeArea", QRect(16, 83, 561, 394), Qt::white);

  for (int hole = 1; hole <= kHoleCount; ++hole) {
    const HolePlace place = kHolePlaces[static_cast<std::size_t>(hole - 1)];
    auto* box = new HoleView(holeArea, hole, QRect(place.left, place.top, kHoleWidth, kHoleHeight));
    box->setObjectName(QStringLiteral("hole%1").arg(hole));
    connect(box, &HoleView::pressed, this, &Playfield::holePressed);
    holes_[static_cast<std::size_t>(hole - 1)] = box;
  }
  // The start hole is the one control of the window that the keyboard reaches: Enter, Return or
  // Space on it starts a round, as a click does.
  holeView(kStartHole)->setFocusPolicy(Qt::TabFocus);
  describeForScreenReaders();
}

// The counters' names carry their values and change with them (DrawScore, DrawTime).
void Playfield::describeForScreenReaders() {
  const QString startHoleUse =
      QStringLiteral("Click here or press Space to start a round; in a round, click the face to throw a pie");
  const QString holeUse = QStringLiteral("In a round, click the face when it pops up here to throw a pie");
  banner->setAccessibleName(QStringLiteral("Splatto"));
  banner->setAccessibleDescription(QStringLiteral("The game's title; a right click on it opens the game menu"));
  scoreCounter->setAccessibleDescription(QStringLiteral("Points scored in this round, 2 for every pie that lands"));
  timeCounter->setAccessibleDescription(QStringLiteral("Seconds left in this round"));
  for (int hole = 1; hole <= kHoleCount; ++hole) {
    HoleView* box = holeView(hole);
    box->setAccessibleName(QStringLiteral("Hole %1").arg(hole));
    box->setAccessibleDescription(hole == kStartHole ? startHoleUse : holeUse);
  }
}

const QImage& Playfield::picture(Store store) const {
  const auto index = static_cast<std::size_t>(store);
  // A null image marks a store not read yet; a read that yields a null image is tried again on the
  // next call. Filling one slot leaves references to the others valid, which copyIntoHole needs
  // when it holds two pictures at once.
  if (stores_[index].isNull()) stores_[index] = ReadBuiltInBitmap(kStoreFiles[index]);
  return stores_[index];
}

HoleView* Playfield::holeView(int hole) const {
  if (hole < 1 || hole > kHoleCount) return nullptr;
  return holes_[static_cast<std::size_t>(hole - 1)];
}

// Where the hole shows a frame that made all of its frame area, and the new one will too, the pixels
// that change are known from the two frames alone; otherwise they are found by comparing. Only what
// the frame changed is repainted and sent to the screen.
void Playfield::copyIntoHole(int hole, Store store, const QRect& from) {
  HoleView* box = holeView(hole);
  if (!box) return;
  const Frame next{store, from};
  const QImage& source = picture(store);
  // A frame wholly beyond its picture changes no pixel: the hole goes on showing what it showed.
  if (!from.intersects(source.rect())) return;
  const bool whole = FrameChanges::covers(next, source) && box->surface().rect().contains(kFrameArea);
  std::optional<Frame>& shown = shown_[static_cast<std::size_t>(hole - 1)];
  QRect changed;
  if (shown && whole) {
    changed = changes_.between(*shown, picture(shown->store), next, source);
    // Pixels of the frame area outside changed are the same in both frames, so they need no write.
    CopyRectWithin(box->surface(), kFrameArea, source, from, changed);
  } else {
    changed = CopyRect(box->surface(), kFrameArea, source, from);
  }
  // After a partial copy older pixels may remain in the area, so no single frame describes it; the
  // empty record makes the next copy compare pixels.
  shown = whole ? std::optional(next) : std::nullopt;
  if (!changed.isEmpty()) box->update(changed);
}

void Playfield::paintHole(int hole, FrameSource source, int frame) {
  switch (source) {
    case FrameSource::PopUp:  // 110 columns stretched to 111
      // Frames start 112 columns apart, so frame 3 takes columns 336 to 445 and the two columns
      // after it are skipped.
      copyIntoHole(hole, Store::PopUp, Span(112 * frame, 0, 112 * frame + 110, 107));
      return;
    case FrameSource::EmptyHole:
      copyIntoHole(hole, Store::PopUp, Span(0, 0, 111, 107));
      return;
    case FrameSource::Pie:
      copyIntoHole(hole, Store::Pie, Span(112 * frame, 0, 112 * frame + 111, 107));
      return;
    case FrameSource::Countdown:
      // This strip's frames sit 111 columns apart with no gap: frame 3 takes columns 333 to 443.
      copyIntoHole(hole, Store::Count, Span(111 * frame, 0, 111 * frame + 111, 107));
      return;
  }
}

void Playfield::paintEndPictures() {
  for (int hole = 1; hole <= kHoleCount; ++hole) {
    const Store store = hole == kStartHole ? Store::Again : Store::Over;
    copyIntoHole(hole, store, picture(store).rect());
  }
}

// Pads the value with zeros on the left, then copies one 30-pixel digit per cell: 46 in four cells
// becomes 0046, and the 6 comes from column 180 of the digit picture. The value must be
// non-negative and have no more digits than there are cells, since the loop reads just that many
// leading characters and takes each for a digit.
void Playfield::drawDigits(PictureView& counter, std::int32_t value, int cells) {
  std::string text = std::to_string(value);
  if (text.size() < static_cast<std::size_t>(cells)) text.insert(0, static_cast<std::size_t>(cells) - text.size(), '0');
  const QImage& digits = picture(Store::Numbers);
  for (int i = 0; i < cells; ++i) {
    const int d = text[static_cast<std::size_t>(i)] - '0';
    CopyRect(counter.surface(), QRect(kDigitWidth * i, 0, kDigitWidth, kDigitHeight), digits,
             QRect(kDigitWidth * d, 0, kDigitWidth, kDigitHeight));
  }
  counter.update();
}

void Playfield::drawScore(std::int32_t score) {
  drawDigits(*scoreCounter, score, 4);
  scoreCounter->setAccessibleName(QStringLiteral("Score: %1").arg(score));
}

void Playfield::drawTime(std::int32_t timeLeft) {
  drawDigits(*timeCounter, timeLeft, 2);
  timeCounter->setAccessibleName(QStringLiteral("Time left: %1").arg(timeLeft));
}

void Playfield::preparePlayfield(std::int32_t score, std::int32_t timeLeft) {
  // Sizing comes first, because resizeSurface fills the surfaces with black and would wipe digits
  // drawn earlier.
  timeCounter->resizeSurface(Qt::black);
  scoreCounter->resizeSurface(Qt::black);
  drawScore(score);
  drawTime(timeLeft);
  // The holes other than the start hole show the same picture: they share one surface until a
  // round draws into each, so that start-up makes two surfaces instead of thirteen.
  const QImage over = restingSurface(Store::Over);
  for (int hole = 1; hole <= kHoleCount; ++hole) {
    const Store store = hole == kStartHole ? Store::Again : Store::Over;
    holeView(hole)->setPicture(store == Store::Again ? restingSurface(store) : over);
    // Records the end picture as the hole's frame, so that the first copy of a round can already
    // work from two frames; if the picture does not fill the area, that copy compares pixels
    // instead.
    const Frame resting{store, picture(store).rect()};
    shown_[static_cast<std::size_t>(hole - 1)] =
        FrameChanges::covers(resting, picture(store)) ? std::optional(resting) : std::nullopt;
  }
}

QImage Playfield::restingSurface(Store store) const {
  QImage surface(kHoleWidth, kHoleHeight, QImage::Format_RGB32);
  surface.fill(Qt::white);
  CopyRect(surface, kRimArea, picture(Store::Foot), picture(Store::Foot).rect());
  CopyRect(surface, kFrameArea, picture(store), picture(store).rect());
  return surface;
}

void Playfield::setGameCursor(std::uint8_t number, const CursorRegistry& cursors) {
  // A widget with a cursor of its own does not follow its parent's, so holes, hole area and window
  // are set one by one; the banner panel keeps the forbidden cursor from the constructor.
  for (HoleView* box : holes_) cursors.apply(*box, number);
  cursors.apply(*holeArea, number);
  cursors.apply(window_, number);
}

// Centring halves with integer division: at width 594 the 441-wide counter panel lands at 297 -
// 220 = 77. The hole area is centred in the height that the banner panel leaves free, so a height
// of 481 puts its top at 200 + 81 - 197 = 84. The banner and counter panel move sideways only.
void Playfield::centreContent(int width, int height) {
  bannerPanel->setGeometry(0, 0, width, bannerPanel->height());
  banner->move(width / 2 - banner->width() / 2, banner->y());
  counterPanel->move(width / 2 - counterPanel->width() / 2, counterPanel->y());
  holeArea->move(width / 2 - holeArea->width() / 2,
                 (height - bannerPanel->height()) / 2 + bannerPanel->height() - holeArea->height() / 2);
}

std::optional<QString> Playfield::loadStrip(Store store, const std::filesystem::path& fileName) {
  BitmapRead read = ReadBitmapFile(fileName);
  // A failed read returns before anything is touched, so the store, the frame records and the
  // holes stay as they were.
  if (read.image.isNull()) return read.error;
  stores_[static_cast<std::size_t>(store)] = std::move(read.image);
  // What was learnt about the old picture's frames no longer holds, nor what the holes show.
  changes_.forget();
  shown_.fill(std::nullopt);
  return std::nullopt;
}
