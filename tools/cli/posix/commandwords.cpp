// Words and names as bytes: the locale's text or not, they reach the system and the messages
// as they were given.
#include "cli/commandwords.h"

std::vector<std::string> CommandWords(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::filesystem::path PathOfOperand(std::string_view operand) { return std::filesystem::path(operand); }

std::string ShownName(const std::filesystem::path& name) { return name.native(); }

// A terminal shows the bytes by its own locale, as every other program's.
void SpellConsoleAsWords() {}
