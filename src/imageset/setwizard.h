// SetWizard: the four-page wizard that builds an image set from two bitmap files, typed texts
// and one of the seven game cursors.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "desktop/userdialogs.h"
#include "imageset/builder.h"
#include "imageset/cursorcaptions.h"

class CursorRegistry;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class BarGauge;
class ChoicePanel;

inline constexpr int kCursorCount = int(kCursorCaptions.size());

class SetWizard final : public QDialog {
  Q_OBJECT

 public:
  // The panels take their cursors from `cursors` each time the wizard is shown.
  SetWizard(UserDialogs& dialogs, const CursorRegistry& cursors, QWidget* parent = nullptr);

  // What the buttons and the cursor panels do.
  void startAfresh();  // each showing: page 0, the default texts, cursor 1
  bool mayClose() const { return mayClose_; }
  void cancel();
  void goNext();
  void goBack();
  void browsePopUpStrip();
  void browsePieStrip();
  void browseOutput();
  void chooseCursor(int number);  // a click on any of the seven cursor panels

  // The steps behind them.
  void markCursorPanel(int number, bool lowered);
  static bool fileFound(const QString& name);
  void buildImageSet();
  void closeWizardWithMessage(const QString& title, const QString& text);
  void errorBox(const QString& title, const QString& text);

  // The chosen cursor: 0 until the first showing, then 1 to 7.
  std::uint8_t selectedCursor() const { return selectedCursor_; }

  // Free space and writing as the build sees them; tests replace them.
  BuildServices services;

 public slots:
  // Escape and every other close request end here; refused until the wizard may close.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildFilesPage(QWidget* page);
  void buildDataPage(QWidget* page);
  void buildOutputPage(QWidget* page);
  void buildProgressPage(QWidget* page);
  void setTabOrders();
  void updateButtons();
  void showPage(int page);
  // The panel of the chosen cursor; none before the first showing.
  ChoicePanel* chosenPanel() const;
  // The page 0 checks in order; true when all pass, else the first failure's box is shown.
  bool filesPageAccepted();
  // Puts a chosen file name into `edit`, or says why it does not fit there.
  void takeFileName(QLineEdit* edit, const std::optional<QString>& chosen);
  BuildRequest requestFromFields() const;

  bool mayClose_ = false;  // set by Cancel and by the end of a build, cleared by each showing
  std::uint8_t selectedCursor_ = 0;

  FileQuestion bitmapQuestion_;  // the bitmap files; its title is set before each use
  FileQuestion outputQuestion_;  // the set file to write

  QStackedWidget* pages_ = nullptr;  // pages 0 to 3: "Files", "Data", "Output", "Progress"
  QPushButton* backButton_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;

  // Page 0, "Files".
  QLineEdit* popUpStripEdit_ = nullptr;
  QPushButton* popUpStripBrowse_ = nullptr;
  QLineEdit* pieStripEdit_ = nullptr;
  QPushButton* pieStripBrowse_ = nullptr;
  QLineEdit* outputEdit_ = nullptr;
  QPushButton* outputBrowse_ = nullptr;

  // Page 1, "Data".
  QLineEdit* setNameEdit_ = nullptr;
  QLineEdit* message1Edit_ = nullptr;
  QLineEdit* message2Edit_ = nullptr;
  std::array<QLineEdit*, kCommentCount> commentEdits_{};  // bands 1 to 8 at indexes 0 to 7

  // Page 2, "Output".
  std::array<ChoicePanel*, kCursorCount> cursorPanels_{};  // cursors 1 to 7 at indexes 0 to 6

  // Page 3, "Progress".
  BarGauge* progressGauge_ = nullptr;

  UserDialogs& dialogs_;
  const CursorRegistry& cursors_;
};
