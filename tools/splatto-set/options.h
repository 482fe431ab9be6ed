// Operands that several commands of splatto-set read the same way.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "imageset/stripgeometry.h"

// A text operand (a set's texts, a colour), in the locale's encoding, as a Qt string. File
// names stay std::filesystem::path, built straight from the operand's bytes.
QString FromArgument(std::string_view operand);

// A whole number from `first` to `last`, or nothing.
std::optional<int> NumberIn(std::string_view text, int first, int last);

// The strip `--pop-up` or `--pie` names, or nothing for any other operand.
std::optional<Strip> StripOption(std::string_view operand);

// Takes the strip `operand` names into `kind`; a usage error's exit code when one was given before.
std::optional<int> TakeStrip(std::optional<Strip>& kind, std::string_view operand);
