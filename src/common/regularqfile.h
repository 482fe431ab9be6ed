// Opening a set or a bitmap that the user named as a QFile, only when it is a regular file.
#pragma once

#include <QFile>
#include <QString>
#include <optional>

// Opens `name` read-only into `file` (which has no name of its own then); the reason when it
// is not a regular file or cannot be opened.
std::optional<QString> OpenRegularForReading(QFile& file, const QString& name);
