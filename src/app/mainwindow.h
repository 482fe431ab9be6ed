// The main game window: owns the round, the playfield, the timer, the game texts and the
// system menu, and carries out the system commands and the command line.
#pragma once

#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "desktop/cursorregistry.h"
#include "app/madeonfirstuse.h"
#include "game/randomsource.h"
#include "game/playfield.h"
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
  // costs more time and memory than all the rest of start-up. Each factory runs once.
  void makeGameOverDialogWith(std::function<GameOverDialog&()> make) { gameOverDialog_.makeWith(std::move(make)); }
  void makeWizardWith(std::function<QDialog&()> make) { wizard_.makeWith(std::move(make)); }
  // Windows that exist already, for those who make their own.
  void attach(GameOverDialog& gameOver, QDialog& wizard);
  // The rest of start-up, left until this window is first painted so that it reaches the screen
  // sooner: the window icon. Run once, right after that paint, or earlier if the round ends or a
  // command needs the wizard.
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
  // On Windows the real system menu's commands arrive as native messages.

 private:
  // The first showing: menu entries, the idle round, texts, playfield and caption.
  void startUp();
  // The start-up steps that follow once the window is on screen, so that any box they show has
  // the window behind it, under the busy cursor: the game cursors, the command line, the centring.
  void startUpOnScreen();
  void finishStartUp();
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
  bool shown_ = false;
  bool painted_ = false;
};
