// The words of a tool's command line and the file names among them, as the system spells them.
// On POSIX a word is the bytes the program was given, and a name stays those bytes, UTF-8 or not;
// on Windows the words come from the wide command line as UTF-8, which spells every name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The words that follow the program's name.
std::vector<std::string> CommandWords(int argc, char** argv);

// The file that an operand or an option's value names.
std::filesystem::path PathOfOperand(std::string_view operand);

// A file's name for messages and output, spelt as the words are; never throws.
std::string ShownName(const std::filesystem::path& name);

// Makes a console that the tool writes to show the words' spelling until the tool ends: UTF-8 on
// Windows, the console's own code page back at exit. Output to a file or a pipe is the bytes written.
void SpellConsoleAsWords();
