// Running splatto-code as the keeper does, and the files a test writes for it and reads back.
#pragma once

#include <glib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs a program to its end and hands back its exit code and both output streams, beside two
// helpers that read and write whole files byte for byte.
struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline ProgramRun RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // GLib wants non-const pointers; they point into args, which outlives the call.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  gchar* out = nullptr;
  gchar* err = nullptr;
  int wait = 0;
  ProgramRun run;
  if (g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &wait, nullptr)) {
    // A program ended by a signal gives -1, as does one that could not be started.
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    run.out = out;
    run.err = err;
  }
  g_free(out);
  g_free(err);
  return run;
}

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteAll(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}
