// Windows-1252 bytes to and from Qt strings, at the boundary where labels and captions show texts.
#pragma once

#include <QString>
#include <string>
#include <string_view>

QString FromSingleByte(std::string_view bytes);

// Whether the byte stands for a control character (C0, DEL, or one of the code page's five
// unassigned bytes, which read as C1 controls).
bool IsControlByte(char byte);

// The text as a label or the window caption shows it: each control character as U+FFFD, so that
// a set's bytes cannot steer what shows them.
QString DisplayText(std::string_view bytes);

// Characters that Windows-1252 cannot hold become '?'.
std::string ToSingleByte(const QString& text);
