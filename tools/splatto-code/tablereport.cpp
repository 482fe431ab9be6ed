// Report lines with counts that read right in the singular too.
#include "tablereport.h"

namespace {

// Builds the text of report lines and leaves writing them to the caller; only a count of exactly 1
// takes the singular, so 0 gives "0 entries".
std::string Counted(long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string SummaryLine(long read, long leftOut, std::size_t players) {
  return "splatto-code: " + Counted(read, "entry", "entries") + " read, " + std::to_string(leftOut) + " left out, " +
         Counted(static_cast<long>(players), "player", "players") + " in the table";
}

// Meant for a cut submission; with cutSize 0 the numbers would say nothing.
std::string CutReason(const Submission& submission) {
  return "only the first " + std::to_string(submission.cutAt) + " of its " + std::to_string(submission.cutSize) +
         " bytes read";
}
