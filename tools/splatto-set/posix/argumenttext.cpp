// Text operands are in the locale's encoding, as the terminal typed them.
#include "options.h"

QString FromArgument(std::string_view operand) {
  return QString::fromLocal8Bit(operand.data(), static_cast<qsizetype>(operand.size()));
}
