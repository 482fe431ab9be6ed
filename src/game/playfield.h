// Everything the player sees in the main window: banner, counters, thirteen holes and the
// hidden picture stores whose frames are copied into the holes.
#pragma once

#include <QImage>
#include <QObject>
#include <array>
#include <filesystem>
#include <optional>

#include "game/framechanges.h"
#include "game/round.h"
#include "game/store.h"

class CursorRegistry;
class HoleView;
class PictureView;
class QWidget;

class Playfield final : public QObject {
  Q_OBJECT
 public:
  // Creates the controls as children of the main window.
  explicit Playfield(QWidget& window);

  // The controls, each with an object name that is its member's name; the holes are "hole1"
  // to "hole13".
  QWidget* bannerPanel = nullptr;       // the black strip across the top
  PictureView* banner = nullptr;        // the game's title
  QWidget* counterPanel = nullptr;      // holds the two words and the two counters
  PictureView* scoreWord = nullptr;     // the word Score:
  PictureView* scoreCounter = nullptr;  // four digit cells
  PictureView* timeWord = nullptr;      // the word Time:
  PictureView* timeCounter = nullptr;   // two digit cells
  QWidget* holeArea = nullptr;          // the white playfield that holds the thirteen holes

  // The hole control for numbers 1 to 13, nullptr for any other number.
  HoleView* holeView(int hole) const;

  void paintHole(int hole, FrameSource source, int frame);
  void paintEndPictures();
  void drawScore(std::int32_t score);
  void drawTime(std::int32_t timeLeft);
  void preparePlayfield(std::int32_t score, std::int32_t timeLeft);
  void setGameCursor(std::uint8_t number, const CursorRegistry& cursors);
  // Centres the banner, the counters and the playfield in a client area of the given size.
  void centreContent(int width, int height);
  // Replaces a strip with the bitmap read from `fileName`; why not when it cannot (the system's
  // or the reader's reason), and then the store keeps its picture.
  std::optional<QString> loadStrip(Store store, const std::filesystem::path& fileName);

  // A store's picture. The built-in pictures of the stores the idle playfield does not show (the
  // round's strips) are read on first use, by the round that shows them, so that start-up does
  // not pay for them; reading one takes a small part of a tick.
  const QImage& picture(Store store) const;

 signals:
  void holePressed(int hole);

 private:
  // Accessible names and descriptions of the banner, the counters and the holes.
  void describeForScreenReaders();
  // Copies rectangle `from` of a store's picture onto the hole's frame area, stretched to fit, and
  // asks for the repaint of the pixels that changed.
  void copyIntoHole(int hole, Store store, const QRect& from);
  // A hole between rounds: white, with the rim below and `store`'s picture above it.
  QImage restingSurface(Store store) const;
  void drawDigits(PictureView& counter, std::int32_t value, int cells);

  QWidget& window_;
  std::array<HoleView*, kHoleCount> holes_{};
  mutable std::array<QImage, 7> stores_;  // null until read or replaced
  // The frame each hole's frame area shows, where that one frame made all of it.
  std::array<std::optional<Frame>, kHoleCount> shown_{};
  FrameChanges changes_;
};
