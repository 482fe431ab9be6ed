// Text operands come from the wide command line as UTF-8 (cli/commandwords.h).
#include "options.h"

QString FromArgument(std::string_view operand) {
  return QString::fromUtf8(operand.data(), static_cast<qsizetype>(operand.size()));
}
