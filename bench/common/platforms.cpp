// Offscreen and Xvfb as child environments; Xvfb tells its display number through -displayfd.
#include "common/platforms.h"

#include <chrono>
#include <iostream>

namespace {
// Lists the environments to start programs under, offscreen first, and adds the X display only
// after the server has reported its number through the pipe.
constexpr std::chrono::seconds kXvfbStart{10};
}  // namespace

Platforms::Platforms() {
  platforms_.push_back({"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}});
  xvfb_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
      Environment{}, false);
  const auto display = xvfb_->awaitMessage(kXvfbStart);
  if (!display || display->empty()) {
    std::cout << "Xvfb did not start; offscreen only\n";
    xvfb_.reset();
    return;
  }
  // The number comes with a line end: "7\n" gives DISPLAY ":7".
  const std::string number = display->substr(0, display->find('\n'));
  platforms_.push_back({"Xvfb", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ':' + number}}});
}

Environment WithFirstPaintPlugin(const Platform& platform, const std::string& pluginRoot) {
  Environment environment = {
      {"QT_PLUGIN_PATH", pluginRoot}, {"QT_QPA_GENERIC_PLUGINS", "firstpaint"}, {"BENCH_FIRST_PAINT_FD", "3"}};
  // insert keeps keys already present, so the plugin's settings win over the platform's.
  environment.insert(platform.environment.begin(), platform.environment.end());
  return environment;
}
