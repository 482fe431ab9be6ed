// The main game window: owns the round, the playfield, the timer, the game texts and the
// system menu, and carries out the system commands and the command line.
#pragma once

#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/madeonfirstuse.h"
#include "desktop/cursorregistry.h"
#include "game/playfield.h"
#include "game/randomsource.h"
#include "game/round.h"
#include "game/texts.h"
#include "imageset/loader.h"

class QDialog;
class GameOverDialog;
class GameMenu;
class UserDialogs;

// The program's system-command numbers; the handler compares them after masking with 0xFFF0.
inline constexpr std::uint16_t cmdGotoWebSite = 0xF470;
inline constexpr std::uint16_t cmdChangeImages = 0xF4D0;
inline constexpr std::uint16_t cmdLoadImageSet = 0xF510;
inline constexpr std::uint16_t cmdImageSetCompiler = 0xF530;

class MainWindow final : public QWidget, public RoundView, public ImageSetTarget {
  Q_OBJECT
 public:
  // `arguments` are the program's command line as the system gave it, program name first.
  MainWindow(UserDialogs& dialogs, std::vector<std::string> arguments);
  // The other two windows, reached through this one and made on their first use, by the round's
  // end report and the compiler command, never before: their texts start the font system, which
  // costs more time and memory than all the rest of start-up. Each factory runs once, after what
  // is left of start-up has run, so that no window comes before the window icon.
  void makeGameOverDialogWith(std::function<GameOverDialog&()> make) {
    gameOverDialog_.makeWith(afterStartUp(std::move(make)));
  }
  void makeWizardWith(std::function<QDialog&()> make) { wizard_.makeWith(afterStartUp(std::move(make))); }
  // Windows that exist already, for those who make their own.
  void attach(GameOverDialog& gameOver, QDialog& wizard);
  // The last stage of start-up, StartUpStage::Deferred: what the first picture does not need, the
  // window icon. Runs once.
  void finishStartUpAfterFirstPaint(std::function<void()> finish) { finishStartUp_ = std::move(finish); }
  // Hands an address to the desktop: the web site (mail false) or a mail address.
  std::function<void(const QString& address, bool mail)> openLink;

  Playfield& playfield() { return *playfield_; }
  Round& round() { return round_; }
  QTimer& roundTimer() { return roundTimer_; }
  GameMenu& gameMenu() { return *gameMenu_; }
  // The game cursors, registered once the window is first on screen, before the busy cursor ends.
  const CursorRegistry& cursors() const { return cursors_; }

  // The handler of system commands: the four of the menu, compared after masking.
  void handleSystemCommand(std::uint32_t command);

  // ImageSetTarget
  GameTexts& texts() override { return texts_; }
  void setGameCursor(std::uint8_t number) override;
  void updateCaption() override;
  std::optional<QString> loadStrip(Strip strip, const std::filesystem::path& fileName) override;
  QWidget* window() override { return this; }

  // RoundView
  void paintHole(int hole, FrameSource source, int frame) override { playfield_->paintHole(hole, source, frame); }
  void paintEndPictures() override { playfield_->paintEndPictures(); }
  void drawScore(std::int32_t score) override { playfield_->drawScore(score); }
  void drawTime(std::int32_t timeLeft) override { playfield_->drawTime(timeLeft); }
  void showEndReport(std::int32_t score) override;
  void startTimer() override { roundTimer_.start(); }
  void stopTimer() override { roundTimer_.stop(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Start-up in stages, in the order they run; each runs once. The first showing runs Shown and
  // the first paint Painted. Each later stage is queued by the one before as that begins, so that
  // the event loop first handles what has come meanwhile: the first picture reaches the screen
  // before the busy cursor, events from the window system before the command line, and the
  // deferred work runs behind a box that the command line opens.
  enum class StartUpStage : std::uint8_t {
    NotStarted,
    Shown,        // menu entries, the idle round, texts, playfield, caption
    Painted,      // nothing more, so that the window reaches the screen first
    OnScreen,     // the busy cursor on; the game cursors
    CommandLine,  // the command line, the centring; the busy cursor off
    Deferred,     // what the first picture does not need: the window icon
  };
  // Runs, in order, every stage up to `last` that has not run yet.
  void runStartUpThrough(StartUpStage last);
  void queueStartUpThrough(StartUpStage last);
  void runStartUpStage(StartUpStage stage);
  // `make`, run once all of start-up has.
  template <typename T>
  std::function<T&()> afterStartUp(std::function<T&()> make) {
    return [this, make = std::move(make)]() -> T& {
      runStartUpThrough(StartUpStage::Deferred);
      return make();
    };
  }
  // Stage Shown.
  void startUp();
  // The border is fixed: a size change that is not a maximise is undone.
  void keepFixedSize();
  // Centres the playfield's content in the window's current size.
  void centreContent();
  void registerGameCursors();
  void addMenuEntries();
  void readCommandLine();
  void changeImages();
  // Loads a strip, showing the picture loader's message when it fails.
  bool loadStripOrReport(Strip strip, const std::filesystem::path& fileName);

  UserDialogs& dialogs_;
  std::vector<std::string> arguments_;
  ClockRandomSource random_;
  Round round_{*this, random_};
  CursorRegistry cursors_;
  GameTexts texts_;
  SetLoaderState loader_;
  QString lastBitmap_;  // the bitmap question starts from the file chosen last
  QTimer roundTimer_;
  QTimer sizeCheck_;  // waits for the window state that comes with a size change
  Playfield* playfield_ = nullptr;
  GameMenu* gameMenu_ = nullptr;
  MadeOnFirstUse<GameOverDialog> gameOverDialog_;
  MadeOnFirstUse<QDialog> wizard_;
  std::function<void()> finishStartUp_;
  StartUpStage startUpStage_ = StartUpStage::NotStarted;  // the last stage run
};
