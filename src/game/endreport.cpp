// The end-of-round report, written into the game-over dialog's three receiving controls.
#include "game/endreport.h"

#include <QLabel>
#include <QLineEdit>

#include "game/report.h"
#include "common/singlebyte.h"
#include "common/userdialogs.h"
#include "gameover/scorecode.h"
#include "gameover/gameoverdialog.h"

// Makes a code from the score, composes the report around it and converts its three single-byte
// parts for the dialog. The controls are filled before the dialog is shown modally, so it opens
// with its text complete.
void ShowEndReport(std::int32_t score, const GameTexts& texts, GameOverDialog& dialog, UserDialogs& dialogs,
                   RandomSource& random) {
  const EndReport report = ComposeEndReport(score, texts, MakeScoreCode(score, random));
  dialog.Box->setText(FromSingleByte(report.Comment));
  dialog.CODE->setText(FromSingleByte(report.Code));
  dialog.Sc->setText(FromSingleByte(report.ScoreLabel));
  dialogs.showModal(dialog);
}
