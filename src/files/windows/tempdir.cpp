// The temporary folder of this process: its environment block, read the Windows way, in the
// narrow encoding that std::filesystem::path reads here.
#include "files/tempdir.h"

#include <cwchar>
#include <string>
#include <vector>

#include "files/windows/windowserror.h"

std::string GetTempDir() {
  std::vector<std::string> entries;
  wchar_t* block = ::GetEnvironmentStringsW();
  for (const wchar_t* entry = block; entry != nullptr && *entry != L'\0'; entry += std::wcslen(entry) + 1) {
    entries.push_back(NarrowOf(entry, static_cast<int>(std::wcslen(entry)), CP_ACP));
  }
  if (block != nullptr) ::FreeEnvironmentStringsW(block);
  return GetTempDir(entries, PathConvention::Windows);
}
