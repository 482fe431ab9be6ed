// The real dialogs behind the UserDialogs seam.
#include "game/userdialogs.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace {

// Asks for files and shows messages through Qt's modal dialogs. askFile rewrites the name filters
// with DialogNameFilters, sets the dialog up from the question, then repeats it until the player
// cancels or makes a choice that stands; when saving, MissingSaveFolder decides that.
const QString kMissingFolder = QStringLiteral("The folder %1 does not exist.\nCheck the name and try again.");

// "Caption (*.A *.*)" becomes "Caption (*.A *.*) (*.A *)": the dialog matches the last patterns
// and, hiding the details, shows the caption as written.
QString WithMatchingPatterns(const QString& entry) {
  // The last bracket is the one that counts, so a caption may hold others; an entry that does not
  // end in a bracketed group passes through unchanged.
  const qsizetype open = entry.lastIndexOf(u'(');
  if (open < 0 || !entry.endsWith(u')')) return entry;
  QStringList patterns = entry.sliced(open + 1, entry.size() - open - 2).split(u' ', Qt::SkipEmptyParts);
  // As a wildcard, *.* matches just the names with a dot in them, so * takes its place to match
  // every file.
  for (QString& pattern : patterns)
    if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
  return entry + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

}  // namespace

QString DialogNameFilters(const QString& filter) {
  QStringList entries = filter.split(QStringLiteral(";;"));
  for (QString& entry : entries) entry = WithMatchingPatterns(entry);
  return entries.join(QStringLiteral(";;"));
}

std::optional<QString> MissingSaveFolder(const QString& chosen) {
  const QFileInfo file(chosen);
  // Tests the folder alone: a file that does not exist yet is fine when its folder does.
  if (file.absoluteDir().exists()) return std::nullopt;
  return QDir::toNativeSeparators(file.absolutePath());
}

std::optional<QString> QtUserDialogs::askFile(QWidget* parent, const FileQuestion& question) {
  QFileDialog dialog(parent, question.title, QString(), DialogNameFilters(question.filter));
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setDefaultSuffix(question.defaultSuffix);
  dialog.setOption(QFileDialog::ReadOnly, false);
  if (question.save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !question.confirmOverwrite);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(question.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
  if (!question.start.isEmpty()) dialog.selectFile(question.start);
  // The same dialog object runs again after the warning, so its settings carry over and the player
  // can correct the name.
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    const auto missing = question.save ? MissingSaveFolder(chosen) : std::nullopt;
    if (!missing) return chosen;
    QMessageBox::warning(&dialog, question.title, kMissingFolder.arg(*missing));
  }
}

void QtUserDialogs::errorBox(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
  box.exec();
}

void QtUserDialogs::showModal(QDialog& dialog) { dialog.exec(); }
