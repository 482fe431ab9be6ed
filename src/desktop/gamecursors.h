// The seven game cursors and the application icon, read from the embedded resources.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <optional>

class QBitmap;

// Game cursor `number` (1 to 7) with its hot spot, at the device pixel ratio of the screens, so
// that it keeps its size against the pictures; nothing for any other number or a missing resource.
// It is made of its two one-bit planes, or on Wayland of their CursorPicture.
std::optional<QCursor> LoadGameCursor(int number);
// The same at `scale` device pixels a picture pixel: each pixel becomes a block, and the hot spot
// moves with it.
std::optional<QCursor> LoadGameCursor(int number, qreal scale);

// A cursor's planes as one ARGB picture, for Qt's Wayland plug-in, which sends a cursor made of
// planes as an empty picture. Where the mask is set the pixel is opaque: black where the bits are
// set, white elsewhere. Where the mask is clear it is transparent, except where the bits are set:
// that pixel inverts the screen where the system can, and as a picture shows black.
QImage CursorPicture(const QBitmap& bits, const QBitmap& mask);

// The window icon, in the sizes window managers show (16 to 128).
QIcon ApplicationIcon();
