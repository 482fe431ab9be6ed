// File names as the system spells them. On Linux a name is bytes, which need not be UTF-8:
// names from the command line and the environment stay std::filesystem::path from there to
// the system's open, and Qt strings become paths only where they came from Qt.
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A typed or chosen name as the file system spells it; never throws, whatever was typed.
std::filesystem::path PathOf(const QString& name);

// A name from the game's command line (main.cpp's arguments) as the file system spells it.
std::filesystem::path PathOfArgument(const std::string& argument);

// The name for messages; bytes that are no text in the locale show as replacement characters.
QString DisplayName(const std::filesystem::path& name);

// Opens `file` on the named file for reading, only when it is a regular file, so that a pipe or
// a device is refused at once; the reason when it cannot.
std::optional<QString> OpenToRead(QFile& file, const std::filesystem::path& name);

// Creates a file of a name of its own in `folder`, exclusively (never through a planted link),
// `prefix` and six random characters and `suffix`, and opens `file` on it for writing. The new
// name, or nothing with the system's reason in `reason`.
std::optional<std::filesystem::path> CreateUniqueFile(QFile& file, const std::filesystem::path& folder,
                                                      std::string_view prefix, std::string_view suffix,
                                                      QString& reason);
