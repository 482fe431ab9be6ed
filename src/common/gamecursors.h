// The seven game cursors and the application icon, read from the embedded resources.
#pragma once

#include <QCursor>
#include <QIcon>
#include <optional>

// Game cursor `number` (1 to 7) with its hot spot, at the device pixel ratio of the screens, so
// that it keeps its size against the pictures; nothing for any other number or a missing resource.
std::optional<QCursor> LoadGameCursor(int number);
// The same at `scale` device pixels a picture pixel: each pixel becomes a block, and the hot spot
// moves with it.
std::optional<QCursor> LoadGameCursor(int number, qreal scale);

// The window icon, in the sizes window managers show (16 to 128).
QIcon applicationIcon();
