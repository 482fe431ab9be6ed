// The one seam through which the game asks the user anything: file dialogs,
// error boxes and modal windows. Tests replace it with scripted answers.
#pragma once

#include <QString>
#include <optional>

class QDialog;
class QWidget;

// A file question, as the file dialog shows it.
struct FileQuestion {
  QString title;
  QString filter;                 // Qt form: "Bitmap Files (*.BMP);;All Files (*.*)"
  QString defaultSuffix;          // without the dot
  QString start;                  // the file chosen last time, or empty
  bool save = false;              // a save dialog instead of an open dialog
  bool confirmOverwrite = false;  // save only: ask before replacing a file
  bool fileMustExist = true;      // open only
};

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // The chosen file name, or nothing when the user cancels.
  virtual std::optional<QString> askFile(QWidget* parent, const FileQuestion& question) = 0;
  // A modal box with the stop icon and one OK button.
  virtual void errorBox(QWidget* parent, const QString& title, const QString& text) = 0;
  // Shows the dialog modally and returns when it has been closed.
  virtual void showModal(QDialog& dialog) = 0;
};

// The filter as the file dialog takes it. Each entry keeps its caption, which the dialog shows
// alone; the pattern "*.*", which means every file where these filters come from, also matches
// names without a dot.
QString DialogNameFilters(const QString& filter);

// The folder of a file chosen to be saved, in the form shown to the user, when that folder does
// not exist; nothing when it does.
std::optional<QString> MissingSaveFolder(const QString& chosen);

// The file an open dialog's answer names: the name as given when that file exists, else the name
// with the default suffix (without its dot) added when that one does; nothing when neither exists.
std::optional<QString> ExistingFileFor(const QString& chosen, const QString& defaultSuffix);

// The real dialogs. They ask again while the file to open, or the folder to save in, does not
// exist.
class QtUserDialogs final : public UserDialogs {
 public:
  std::optional<QString> askFile(QWidget* parent, const FileQuestion& question) override;
  void errorBox(QWidget* parent, const QString& title, const QString& text) override;
  void showModal(QDialog& dialog) override;
};
