// splatto-set: inspects, builds and takes apart the image set files that the game loads.
#include <iostream>
#include <string>

#include "app/programinfo.h"
#include "commands.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: splatto-set info FILE\n"
    "       splatto-set build [OPTION]... BMP1 BMP2 OUTPUT\n"
    "       splatto-set extract [--force] FILE DIR\n"
    "       splatto-set strip --pop-up|--pie [--fit] [--background COLOUR] [--force] FRAME... -o STRIP\n"
    "       splatto-set template --pop-up|--pie [--force] OUTPUT.png\n"
    "       splatto-set thumbnail [-s SIZE] FILE OUTPUT.png\n"
    "\n"
    "  info     show a set's layout, texts, cursor and sizes, and whether each bitmap\n"
    "           decodes and has the strip size the game expects\n"
    "  build    write the set OUTPUT from the pop-up strip BMP1 and the pie strip BMP2;\n"
    "           a strip in another picture format is stored as a 24-bit bitmap\n"
    "  extract  write the set's two bitmaps into DIR as PICT1.BMP and PICT2.BMP\n"
    "  strip    assemble 5 or 6 pop-up frames (111 x 107) or 9 or 10 pie frames (111 x 106),\n"
    "           pictures of any format Qt reads (an animated GIF gives all its frames),\n"
    "           into a 24-bit bitmap strip; --fit scales other sizes onto the background\n"
    "           colour (white unless --background is given)\n"
    "  template draw a guide at the strip's exact size to draw the frames over\n"
    "  thumbnail draw a SIZE x SIZE preview (128 unless given) of the set's face and name;\n"
    "           an existing OUTPUT.png is replaced, as file managers expect\n"
    "\n"
    "Options of build (texts the game's built-in ones unless given):\n"
    "  --name TEXT         the set's name, shown in the window caption (none by default)\n"
    "  --message1 TEXT     end-of-game message before the number of pies\n"
    "  --message2 TEXT     end-of-game message between the pies and the score\n"
    "  --comment N=TEXT    the comment for score band N, 1 to 8 (may be repeated)\n"
    "  --cursor N          the game cursor, 1 to 7 (default 1)\n"
    "  --check             warn when a strip's size is not one the game shows as drawn\n"
    "  --force             replace an existing OUTPUT (extract: existing bitmaps)\n"
    "Names and messages hold up to 200 characters, comments up to 240; characters\n"
    "outside Windows-1252 become '?'.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when a file cannot be used or written (info: when the\n"
    "game could not load the set), 2 on a usage error.\n";

}  // namespace

int Fail(std::string_view problem) {
  std::cerr << "splatto-set: " << problem << '\n';
  return kFailed;
}

int UsageError(std::string_view problem) {
  std::cerr << "splatto-set: " << problem << "\nTry 'splatto-set --help' for more information.\n";
  return kUsageError;
}

int main(int argc, char** argv) {
  const Arguments args(argv + 1, argv + argc);
  if (args.empty()) return UsageError("no command given");
  const std::string_view command = args.front();
  const Arguments operands(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h") {
    std::cout << kUsage << HelpFooter();
    return 0;
  }
  if (command == "--version") {
    std::cout << VersionText("splatto-set");
    return 0;
  }
  if (command == "info") return RunInfo(operands);
  if (command == "build") return RunBuild(operands);
  if (command == "extract") return RunExtract(operands);
  if (command == "strip") return RunStrip(operands);
  if (command == "template") return RunTemplate(operands);
  if (command == "thumbnail") return RunThumbnail(operands);
  return UsageError("unknown command '" + std::string(command) + "'");
}
