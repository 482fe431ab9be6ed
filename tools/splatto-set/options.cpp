// Reading the shared options and operands.
#include "options.h"

#include <charconv>

#include "commands.h"

std::optional<int> NumberIn(std::string_view text, int first, int last) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops without an error at the first character that is no digit, so the end must be
  // compared too: "12px" gives 12 but ends early and is refused. A number too large for int sets
  // the error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < first || value > last) {
    return std::nullopt;
  }
  return value;
}

std::variant<Strip, int> ChosenStrip(const CommandLine& line, std::string_view need) {
  const bool popUp = IsGiven(line, kPopUpOption.name);
  const bool pie = IsGiven(line, kPieOption.name);
  if (popUp && pie) return UsageError("give only one of --pop-up and --pie");
  if (!popUp && !pie) return UsageError(need);
  return popUp ? Strip::PopUp : Strip::Pie;
}
