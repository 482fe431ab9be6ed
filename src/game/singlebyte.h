// Windows-1252 bytes to and from Qt strings, at the boundary where labels and captions show texts.
#pragma once

#include <QString>
#include <string>
#include <string_view>

QString FromSingleByte(std::string_view bytes);

// Characters that Windows-1252 cannot hold become '?'.
std::string ToSingleByte(const QString& text);
