// Words and names on Windows: the wide command line, which spells every name, as UTF-8 (argv
// has the ANSI code page's spelling, and std::filesystem would take its bytes as characters).
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "cli/commandwords.h"

namespace {

// UTF-16 as UTF-8; a lone surrogate, which Windows allows in a name, becomes U+FFFD.
std::string Utf8Of(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string converted(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, converted.data(), size, nullptr, nullptr);
  return converted;
}

// UTF-8 as UTF-16 by `flags`; 0 characters when MB_ERR_INVALID_CHARS finds a byte that is no UTF-8.
std::wstring Utf16Of(std::string_view text, DWORD flags) {
  const int length = static_cast<int>(text.size());
  const int size = ::MultiByteToWideChar(CP_UTF8, flags, text.data(), length, nullptr, 0);
  std::wstring converted(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, flags, text.data(), length, converted.data(), size);
  return converted;
}

struct LocalFreeing {
  void operator()(LPWSTR* words) const { ::LocalFree(static_cast<HLOCAL>(words)); }
};

// The console's output code page when standard output or error is a console; 0 when neither is.
unsigned int ConsoleCodePage() {
  DWORD mode = 0;
  const bool console = ::GetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0 ||
                       ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
  return console ? ::GetConsoleOutputCP() : 0;
}

// The console's code page before the tool changed it. What the tool wrote has reached the console
// when the code page goes back: RunTool flushes standard output, and standard error has no buffer.
unsigned int previousCodePage = 0;

void RestoreCodePage() { ::SetConsoleOutputCP(previousCodePage); }

}  // namespace

std::vector<std::string> CommandWords(int argc, char** argv) {
  int count = 0;
  const std::unique_ptr<LPWSTR, LocalFreeing> words(::CommandLineToArgvW(::GetCommandLineW(), &count));
  // Only a system out of memory gives no wide words; the ANSI ones are better than none.
  if (!words) return {argv + 1, argv + argc};
  std::vector<std::string> converted;
  for (int i = 1; i < count; ++i) converted.push_back(Utf8Of(words.get()[i]));
  return converted;
}

// The words are UTF-8 from the wide command line; a byte that is not still makes a name, with
// U+FFFD in its place, which names no file one could type.
std::filesystem::path PathOfOperand(std::string_view operand) {
  std::wstring name = Utf16Of(operand, MB_ERR_INVALID_CHARS);
  if (name.empty() && !operand.empty()) name = Utf16Of(operand, 0);
  return std::filesystem::path(name);
}

std::string ShownName(const std::filesystem::path& name) { return Utf8Of(name.native()); }

void SpellConsoleAsWords() {
  const unsigned int page = ConsoleCodePage();
  if (page == 0 || page == CP_UTF8 || ::SetConsoleOutputCP(CP_UTF8) == 0) return;
  previousCodePage = page;
  std::atexit(RestoreCodePage);
}
