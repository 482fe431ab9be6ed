// The end-of-round report, written into the game-over dialog's three receiving controls.
#include "gameover/endreport.h"

#include "desktop/userdialogs.h"
#include "game/report.h"
#include "game/singlebyte.h"
#include "gameover/gameoverdialog.h"
#include "gameover/scorecode.h"

void ShowEndReport(std::int32_t score, const GameTexts& texts, GameOverDialog& dialog, UserDialogs& dialogs,
                   RandomSource& random) {
  const EndReport report = ComposeEndReport(score, texts, MakeScoreCode(score, random));
  dialog.setComment(DisplayText(report.comment));
  dialog.setScoreCode(FromSingleByte(report.code));
  dialog.setReportText(DisplayText(report.scoreLabel));
  // Shown last, because the dialog's showEvent measures the report and comment to mask lines that
  // do not fit whole; text set after that would sit under a mask cut for the old text.
  dialogs.showModal(dialog);
}
