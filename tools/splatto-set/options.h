// Options and operands that several commands of splatto-set read the same way.
#pragma once

#include <QString>
#include <optional>
#include <string_view>
#include <variant>

#include "cli/gnuoptions.h"
#include "imageset/stripgeometry.h"

// --pop-up and --pie, for the commands that make one strip's picture.
inline constexpr OptionForm kPopUpOption{"pop-up", 0, false};
inline constexpr OptionForm kPieOption{"pie", 0, false};
inline constexpr OptionForm kForceOption{"force", 0, false};

// A text operand (a set's texts, a colour) as a Qt string: in the locale's encoding on POSIX, UTF-8
// on Windows (posix/ and windows/). File names are made by PathOfOperand (cli/commandwords.h).
QString FromArgument(std::string_view operand);

// A whole number from `first` to `last`, or nothing.
std::optional<int> NumberIn(std::string_view text, int first, int last);

// The strip that --pop-up or --pie chose, or a usage error's exit status (`need` when neither
// was given).
std::variant<Strip, int> ChosenStrip(const CommandLine& line, std::string_view need);
