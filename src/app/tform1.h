// The main game window: owns the round, the playfield, the timer and the game texts.
#pragma once

#include <QTimer>
#include <QWidget>

#include "game/cursorregistry.h"
#include "game/playfield.h"
#include "game/randomsource.h"
#include "game/round.h"
#include "game/texts.h"

class UserDialogs;

// The round drives the window through RoundView: pictures, score and time are passed on to the
// playfield, and the timer calls start or stop animate_, whose ticks go back into the round.
class TForm1 final : public QWidget, public RoundView {
  Q_OBJECT
 public:
  TForm1(UserDialogs& dialogs, QStringList arguments);

  Playfield& playfield() { return *playfield_; }
  Round& round() { return round_; }
  GameTexts& texts() { return texts_; }
  QTimer& Animate() { return animate_; }
  // Empty until the first showing, when FormShow registers the cursors.
  const CursorRegistry& cursors() const { return cursors_; }

  void SetGameCursor(std::uint8_t number);
  void UpdateCaption();

  // RoundView
  void PaintHole(int hole, FrameSource source, int frame) override { playfield_->PaintHole(hole, source, frame); }
  void PaintEndPictures() override { playfield_->PaintEndPictures(); }
  void DrawScore(std::int32_t score) override { playfield_->DrawScore(score); }
  void DrawTime(std::int32_t timeLeft) override { playfield_->DrawTime(timeLeft); }
  void ShowEndReport(std::int32_t score) override;
  void StartTimer() override { animate_.start(); }
  void StopTimer() override { animate_.stop(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FormShow();
  void FormResize();
  void registerGameCursors();

  UserDialogs& dialogs_;
  QStringList arguments_;
  ClockRandomSource random_;
  // Members are initialised in the order declared, so random_ has to stay above this line. The
  // window's constructor body has not run yet at this point, and playfield_ is still null.
  Round round_{*this, random_};
  CursorRegistry cursors_;
  GameTexts texts_;
  QTimer animate_;
  // Set in the constructor body; the drawing overrides use it without a null check.
  Playfield* playfield_ = nullptr;
  bool shown_ = false;
};
