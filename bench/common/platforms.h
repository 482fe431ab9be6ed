// The window systems a program of the build is started under: offscreen always, and a private
// Xvfb display when Xvfb is installed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/childprocess.h"

struct Platform {
  std::string name;  // as the figures name it: "offscreen", "Xvfb"
  Environment environment;
};

class Platforms {
 public:
  // Starts Xvfb on a display number it chooses itself; without it only offscreen is offered.
  Platforms();
  const std::vector<Platform>& all() const { return platforms_; }
  // The Xvfb server, or nothing when it did not start.
  const ChildProcess* xServer() const { return xvfb_.get(); }

 private:
  std::unique_ptr<ChildProcess> xvfb_;
  std::vector<Platform> platforms_;
};

// What a child needs to load the first-paint plugin (common/firstpaint) on `platform`.
Environment WithFirstPaintPlugin(const Platform& platform, const std::string& pluginRoot);
