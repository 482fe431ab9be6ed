// What the start-up parameters ask for.
#include "app/commandline.h"

#include <gtest/gtest.h>

namespace {
struct Case {
  const char* first;
  const char* second;
  bool loadSet;
  const char* setName;
  const char* popUp;  // nullptr: the strip is not replaced
  const char* pie;
};

// "-s" and "-K" load a set (case-sensitive); otherwise parameters ending in BMP in any case replace strips.
TEST(CommandLine, SwitchesAndBitmapParameters) {
  const Case cases[] = {
      {"-s", "", true, "", nullptr, nullptr},
      {"-K", "cats.SET", true, "cats.SET", nullptr, nullptr},
      {"-s", "faces.bmp", true, "faces.bmp", nullptr, nullptr},
      {"-S", "cats.SET", false, "", nullptr, nullptr},
      {"-k", "pict1.bmp", false, "", nullptr, "pict1.bmp"},
      {"Pict1.bMp", "", false, "", "Pict1.bMp", nullptr},
      {"notes.txt", "pies.BMP", false, "", nullptr, "pies.BMP"},
      {"a.bmp", "b.bmp", false, "", "a.bmp", "b.bmp"},
      {"xbmp", "", false, "", "xbmp", nullptr},
      {"mp", "bm", false, "", nullptr, nullptr},
      {"", "", false, "", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.second);
    const StartRequest request = ParseCommandLine(c.first, c.second);
    EXPECT_EQ(request.loadSet, c.loadSet);
    EXPECT_EQ(request.setName, c.setName);
    EXPECT_EQ(request.popUp, c.popUp ? std::optional<std::string>(c.popUp) : std::nullopt);
    EXPECT_EQ(request.pie, c.pie ? std::optional<std::string>(c.pie) : std::nullopt);
  }
}
}  // namespace
