// Reading the start-up parameters.
#include "app/commandline.h"

namespace {
std::string asciiUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool endsInBmp(const std::string& parameter) {
  const std::string upper = asciiUpper(parameter);
  return upper.size() >= 3 && upper.compare(upper.size() - 3, 3, "BMP") == 0;
}
}  // namespace

StartRequest ParseCommandLine(const std::string& first, const std::string& second) {
  StartRequest request;
  if (first == "-s" || first == "-K") {
    request.loadSet = true;
    request.setName = second;
    return request;
  }
  if (endsInBmp(first)) request.mole = first;
  if (endsInBmp(second)) request.pie = second;
  return request;
}
