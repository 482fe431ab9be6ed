// How the game-over dialog and the wizard look on any desktop: the font their layout was drawn
// with, shipped with the game, the light palette their fixed colours were chosen on, and a style
// that draws their controls in that palette.
#pragma once

#include <QFont>
#include <QPalette>

class QWidget;

// The family the dialogs ask for; the game carries its regular and bold faces.
inline constexpr const char* kDialogFontFamily = "Liberation Sans";

// The dialogs' font at a character height in pixels. The first call registers the shipped
// faces, so that the layout holds where the system lacks them; the dialogs are made on their
// first use, which keeps this out of start-up.
QFont DialogFont(int pixels, bool bold = false);

// Registers the shipped faces once; then every text of the game (its menu too) has a font to be
// drawn in where the system has none.
void RegisterShippedFaces();

// A light palette, black on light grey with white fields, whatever the desktop's theme: the
// dialogs' black, red and blue texts stay readable under a dark one.
QPalette DesignedPalette();

// Gives `dialog` and every control in it Qt's Fusion style, which draws buttons and fields in
// their palette at the size of their font. A desktop's style may draw them in its own colours
// (Adwaita's dark grey buttons under the black text of the designed palette) or with more room
// than the fixed layout has. The dialog owns the style; call once its controls are made.
void GiveDesignedStyle(QWidget& dialog);
