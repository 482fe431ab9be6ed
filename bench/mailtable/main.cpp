// bench_mailtable: splatto-code table on a generated mbox of 100 000 mails, against the floor, a
// Python script with the standard mailbox and email modules that extracts the same names and
// codes. Both run as processes, in turns; the medians count, and the table's peak memory.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/childprocess.h"
#include "common/figure.h"
#include "common/median.h"
#include "mboxwriter.h"

namespace {

// Writes the mailbox into a fresh temporary folder, runs both programs on it as timed child
// processes and prints a time and a memory figure. Before that, both outputs are counted against
// the facts the writer returned, so a fast run that missed mails yields no figure. A failed write,
// run or count ends in exit status 1; the size of the figures does not affect it.
constexpr double kTimeRatio = 0.1;
constexpr double kMemoryMiB = 50;

struct Options {
  long mails = 100000;
  int runs = 3;
};

// Takes names and values in pairs: an unknown name is skipped with its value, and a last name
// without one is ignored. Text that is no number reads as 0 and is raised to 1.
Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--mails") options.mails = std::max(1L, std::atol(argv[i + 1]));
    if (name == "--runs") options.runs = std::max(1, std::atoi(argv[i + 1]));
  }
  return options;
}

struct Measured {
  double seconds = 0;
  long peakKiB = 0;
  bool ok = false;
};

// The clock starts before the child is created, so process start-up counts for both programs
// alike.
Measured RunTimed(const std::vector<std::string>& argv) {
  const auto begin = std::chrono::steady_clock::now();
  ChildProcess child(argv, {});
  const auto peak = child.finish(0);
  Measured measured;
  measured.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  measured.ok = peak.has_value() && child.exitStatus() == 0;
  measured.peakKiB = peak.value_or(0);
  return measured;
}

// Counts lines, not occurrences; a file that cannot be opened gives 0.
long CountLines(const std::filesystem::path& path, std::string_view containing) {
  std::ifstream in(path);
  long count = 0;
  for (std::string line; std::getline(in, line);) count += line.find(containing) != std::string::npos ? 1 : 0;
  return count;
}

// Both read the same entries: the table leaves out exactly the mails the floor finds no code in.
bool SameEntries(const std::filesystem::path& folder, const MboxFacts& facts) {
  const long floorEntries = CountLines(folder / "floor.txt", "\t");
  const long noCode = CountLines(folder / "report.txt", ": no score code; ");
  // For 100 000 mails the floor must list 90 000 entries and the report 10 000 omissions.
  const bool same = floorEntries == facts.withCode && noCode == facts.mails - facts.withCode;
  if (!same) {
    std::cerr << "bench_mailtable: of " << facts.mails << " mails " << facts.withCode
              << " carry a code; the floor found " << floorEntries << ", the table left out " << noCode
              << " for having none\n";
  }
  return same;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  std::string pattern = (std::filesystem::temp_directory_path() / "bench_mailtable.XXXXXX").string();
  // mkdtemp writes the chosen name over the XXXXXX in place, so folder is taken from pattern only
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path folder = pattern;
  const std::string mbox = (folder / "scores.mbox").string();
  const MboxFacts facts = WriteBenchMbox(mbox, options.mails);

  const std::vector<std::string> table = {TABLE_PROGRAM, "table",
                                          "--format",    "html",
                                          "--output",    (folder / "page.html").string(),
                                          "--report",    (folder / "report.txt").string(),
                                          mbox};
  const std::vector<std::string> floor = {"python3", FLOOR_SCRIPT, mbox, (folder / "floor.txt").string()};
  std::vector<double> tableTimes;
  std::vector<double> floorTimes;
  long peakKiB = 0;
  // False after a failed write, which skips the runs.
  bool ok = facts.mails == options.mails;
  // The mailbox was just written, so both read it from the cache from the first run on.
  for (int run = 0; run < options.runs && ok; ++run) {
    const Measured made = RunTimed(table);
    const Measured floored = RunTimed(floor);
    ok = made.ok && floored.ok;
    tableTimes.push_back(made.seconds);
    floorTimes.push_back(floored.seconds);
    peakKiB = std::max(peakKiB, made.peakKiB);
  }
  // Has to come before the folder is removed, since it reads both outputs; after a failed run it
  // is not called.
  ok = ok && SameEntries(folder, facts);
  std::filesystem::remove_all(folder);
  if (!ok) {
    std::cerr << "bench_mailtable: the table or its floor did not run through\n";
    return 1;
  }

  PrintFigure({.name = "Score table of a " + std::to_string(options.mails) + "-mail mbox, against Python's email",
               .value = Median(tableTimes),
               .floor = Median(floorTimes),
               .unit = "s",
               .maxRatio = kTimeRatio});
  // Memory has no floor to be divided by, so maxRatio holds the limit in MiB itself.
  PrintFigure({.name = "Score table: peak memory",
               .value = static_cast<double>(peakKiB) / 1024,
               .floor = 0,
               .unit = "MiB",
               .maxRatio = kMemoryMiB});
  return 0;
}
