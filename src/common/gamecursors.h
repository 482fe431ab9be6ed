// The seven game cursors and the application icon, read from the embedded resources.
#pragma once

#include <QCursor>
#include <QIcon>
#include <optional>

// Game cursor `number` (1 to 7) with its hot spot; nothing for any other number or a missing resource.
std::optional<QCursor> loadGameCursor(int number);

// The window icon, in the sizes window managers show (16 to 128).
QIcon applicationIcon();
