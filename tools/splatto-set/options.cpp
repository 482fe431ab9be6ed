// Reading the shared operands.
#include "options.h"

#include <charconv>

#include "commands.h"

QString FromArgument(std::string_view operand) {
  return QString::fromLocal8Bit(operand.data(), static_cast<qsizetype>(operand.size()));
}

std::optional<int> NumberIn(std::string_view text, int first, int last) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < first || value > last) {
    return std::nullopt;
  }
  return value;
}

std::optional<Strip> StripOption(std::string_view operand) {
  if (operand == "--pop-up") return Strip::PopUp;
  if (operand == "--pie") return Strip::Pie;
  return std::nullopt;
}

std::optional<int> TakeStrip(std::optional<Strip>& kind, std::string_view operand) {
  if (kind) return UsageError("give only one of --pop-up and --pie");
  kind = StripOption(operand);
  return std::nullopt;
}
