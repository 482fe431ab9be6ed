// The real dialogs behind the UserDialogs seam.
#include "desktop/userdialogs.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>

namespace {

const QString kMissingFolder = QStringLiteral("The folder %1 does not exist.\nCheck the name and try again.");
const QString kMissingFile = QStringLiteral("The file %1 does not exist.\nCheck the name and try again.");

// "Caption (*.A *.*)" becomes "Caption (*.A *.*) (*.A *)": the dialog matches the last patterns
// and, hiding the details, shows the caption as written.
QString WithMatchingPatterns(const QString& entry) {
  const qsizetype open = entry.lastIndexOf(u'(');
  if (open < 0 || !entry.endsWith(u')')) return entry;
  QStringList patterns = entry.sliced(open + 1, entry.size() - open - 2).split(u' ', Qt::SkipEmptyParts);
  for (QString& pattern : patterns)
    if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
  return entry + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

// The file a dialog's answer stands for, or nothing after telling the user why it cannot be taken.
std::optional<QString> AcceptedAnswer(QWidget& dialog, const FileQuestion& question, const QString& chosen) {
  if (question.save) {
    const auto missing = MissingSaveFolder(chosen);
    if (!missing) return chosen;
    QMessageBox::warning(&dialog, question.title, kMissingFolder.arg(*missing));
    return std::nullopt;
  }
  if (!question.fileMustExist) return chosen;
  if (auto existing = ExistingFileFor(chosen, question.defaultSuffix)) return existing;
  QMessageBox::warning(&dialog, question.title, kMissingFile.arg(QDir::toNativeSeparators(chosen)));
  return std::nullopt;
}

// The one file of `wanted`'s folder whose name is `wanted`'s with its suffix in another case
// ("popup.bmp" for "popup.BMP"); the first by name where several are. Names are case-sensitive
// here, and a folder's files keep whatever case their suffix was given.
std::optional<QString> FileWithSuffixInAnyCase(const QFileInfo& wanted) {
  const QString name = wanted.fileName();
  const qsizetype stem = name.size() - wanted.suffix().size();
  const QDir folder = wanted.absoluteDir();
  for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
    if (entry.size() == name.size() && QStringView(entry).first(stem) == QStringView(name).first(stem) &&
        QStringView(entry).sliced(stem).compare(QStringView(name).sliced(stem), Qt::CaseInsensitive) == 0)
      return wanted.dir().filePath(entry);
  }
  return std::nullopt;
}

// A box that waits for the player shows the normal arrow, also while start-up keeps the busy
// cursor on; the busy cursor comes back when the box closes. Without a busy cursor each control
// keeps its own.
class ArrowWhileWaiting {
 public:
  ArrowWhileWaiting() : busy_(QGuiApplication::overrideCursor() != nullptr) {
    if (busy_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowWhileWaiting() {
    if (busy_) QGuiApplication::restoreOverrideCursor();
  }
  ArrowWhileWaiting(const ArrowWhileWaiting&) = delete;
  ArrowWhileWaiting& operator=(const ArrowWhileWaiting&) = delete;

 private:
  bool busy_;
};

// A box sized by a short text would cut its own title in the window manager's title bar; room
// for the title, its icon and buttons keeps it readable. A message box sizes itself from its
// layout, so the room is a spacer across the layout's bottom.
void KeepTitleReadable(QMessageBox& box) {
  constexpr int kTitleBarExtras = 160;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

QString DialogNameFilters(const QString& filter) {
  QStringList entries = filter.split(QStringLiteral(";;"));
  for (QString& entry : entries) entry = WithMatchingPatterns(entry);
  return entries.join(QStringLiteral(";;"));
}

std::optional<QString> MissingSaveFolder(const QString& chosen) {
  const QFileInfo file(chosen);
  if (file.absoluteDir().exists()) return std::nullopt;
  return QDir::toNativeSeparators(file.absolutePath());
}

std::optional<QString> ExistingFileFor(const QString& chosen, const QString& defaultSuffix) {
  if (QFileInfo(chosen).isFile()) return chosen;
  if (defaultSuffix.isEmpty()) return std::nullopt;
  const QString suffixed = chosen + u'.' + defaultSuffix;
  if (QFileInfo(suffixed).isFile()) return suffixed;
  return FileWithSuffixInAnyCase(QFileInfo(suffixed));
}

std::optional<QString> QtUserDialogs::askFile(QWidget* parent, const FileQuestion& question) {
  const ArrowWhileWaiting arrow;
  QFileDialog dialog(parent, question.title, QString(), DialogNameFilters(question.filter));
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setOption(QFileDialog::ReadOnly, false);
  // An open dialog checks the answer itself, so that a file without a suffix can be opened too;
  // Qt's own check would add the default suffix to every name first.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (question.save) {
    dialog.setDefaultSuffix(question.defaultSuffix);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !question.confirmOverwrite);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
  }
  if (!question.start.isEmpty()) dialog.selectFile(question.start);
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    if (auto accepted = AcceptedAnswer(dialog, question, dialog.selectedFiles().constFirst())) return accepted;
  }
}

void QtUserDialogs::errorBox(QWidget* parent, const QString& title, const QString& text) {
  const ArrowWhileWaiting arrow;
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
  KeepTitleReadable(box);
  box.exec();
}

void QtUserDialogs::showModal(QDialog& dialog) {
  const ArrowWhileWaiting arrow;
  dialog.exec();
}
