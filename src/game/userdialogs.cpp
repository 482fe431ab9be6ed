// The real dialogs behind the UserDialogs seam.
#include "game/userdialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

std::optional<QString> QtUserDialogs::askFile(QWidget* parent, const FileQuestion& question) {
  QFileDialog dialog(parent, question.title, QString(), question.filter);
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
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

void QtUserDialogs::errorBox(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
  box.exec();
}

void QtUserDialogs::showModal(QDialog& dialog) { dialog.exec(); }
