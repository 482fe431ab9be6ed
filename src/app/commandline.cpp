// Reading the start-up parameters.
#include "app/commandline.h"

namespace {
std::string AsciiUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool EndsInBmp(const std::string& parameter) {
  const std::string upper = AsciiUpper(parameter);
  // The size test comes first because for "AB" the unsigned size() - 3 would wrap round to a huge
  // position, and compare would throw.
  return upper.size() >= 3 && upper.compare(upper.size() - 3, 3, "BMP") == 0;
}
}  // namespace

StartRequest ParseCommandLine(const std::string& first, const std::string& second) {
  StartRequest request;
  if (first == "-s" || first == "-K") {
    request.loadSet = true;
    request.setName = second;
    // Returns before the BMP tests, so "-s A.BMP" names a set and leaves pie empty.
    return request;
  }
  if (EndsInBmp(first)) request.popUp = first;
  if (EndsInBmp(second)) request.pie = second;
  return request;
}
