// SetWizard: the four-page wizard that builds an image set from two bitmap files, typed texts
// and one of the seven game cursors.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "common/userdialogs.h"
#include "imageset/builder.h"
#include "imageset/cursorcaptions.h"

class CursorRegistry;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class BarGauge;

inline constexpr int kCursorCount = int(kCursorCaptions.size());

class SetWizard final : public QDialog {
  Q_OBJECT

 public:
  // The panels take their cursors from `cursors` each time the wizard is shown.
  SetWizard(UserDialogs& dialogs, const CursorRegistry& cursors, QWidget* parent = nullptr);

  // Event handlers.
  void startAfresh();  // each showing: page 0, the default texts, cursor 1
  bool mayClose() const { return mayClose_; }
  void cancel();
  void goNext();
  void goBack();
  void browsePopUpStrip();
  void browsePieStrip();
  void browseOutput();
  void chooseCursor(int number);  // a click on any of the seven cursor panels

  // Routines.
  void MarkCursorPanel(int number, bool lowered);
  static bool FileFound(const QString& name);
  void BuildImageSet();
  void CloseWizardWithMessage(const QString& title, const QString& text);
  void ErrorBox(const QString& title, const QString& text);

  // The chosen cursor: 0 until the first showing, then 1 to 7.
  std::uint8_t selectedCursor() const { return selectedCursor_; }

  // Free space and writing as the build sees them; tests replace them.
  BuildServices services;

  FileQuestion OpenDialogue1;  // the bitmap files; its title is set before each use
  FileQuestion Saver;          // the output file

  QStackedWidget* Notebook1 = nullptr;  // pages 0 to 3: "Files", "Data", "Output", "Progress"
  QPushButton* Button3 = nullptr;       // << Back
  QPushButton* Button2 = nullptr;       // Next >>
  QPushButton* Button1 = nullptr;       // Cancel

  // Page 0, "Files".
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* BMP1 = nullptr;
  QPushButton* Browse1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* BMP2 = nullptr;
  QPushButton* Browse2 = nullptr;
  QLabel* Label20 = nullptr;
  QLineEdit* Output = nullptr;
  QPushButton* Browse4 = nullptr;

  // Page 1, "Data".
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* Name = nullptr;
  QLabel* Label7 = nullptr;
  QLineEdit* M1 = nullptr;
  QLabel* Label8 = nullptr;
  QLineEdit* M2 = nullptr;
  QLabel* Label30 = nullptr;
  QLabel* Label9 = nullptr;
  QFrame* Bevel1 = nullptr;
  QFrame* Bevel2 = nullptr;
  QLabel* Label18 = nullptr;
  QLabel* Label19 = nullptr;
  std::array<QLineEdit*, kCommentCount> C{};  // C1 to C8 at indexes 0 to 7

  // Page 2, "Output".
  QLabel* Label21 = nullptr;
  std::array<QFrame*, kCursorCount> B{};               // panels B1 to B7 at indexes 0 to 6
  std::array<QLabel*, kCursorCount> CursorCaptions{};  // Label31 to Label37
  QLabel* Label22 = nullptr;

  // Page 3, "Progress".
  QLabel* Label23 = nullptr;
  QLabel* Label24 = nullptr;
  BarGauge* Progress = nullptr;
  QLabel* Label25 = nullptr;

 public slots:
  // Escape and every other close request end here; refused until the wizard may close.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildFilesPage(QWidget* page);
  void buildDataPage(QWidget* page);
  void buildOutputPage(QWidget* page);
  void buildProgressPage(QWidget* page);
  void setTabOrders();
  void updateButtons();
  // The page 0 checks in order; true when all pass, else the first failure's box is shown.
  bool filesPageAccepted();
  // Puts a chosen file name into `edit`, or says why it does not fit there.
  void takeFileName(QLineEdit* edit, const std::optional<QString>& chosen);
  BuildRequest requestFromFields() const;

  bool mayClose_ = false;  // set by Cancel and by the end of a build, cleared by each showing
  std::uint8_t selectedCursor_ = 0;

  UserDialogs& dialogs_;
  const CursorRegistry& cursors_;
};
