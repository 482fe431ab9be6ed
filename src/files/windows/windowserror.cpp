// Win32 error messages and the bridge between handles and descriptors.
#include "files/windows/windowserror.h"

#include <fcntl.h>
#include <io.h>

namespace {

// Turns Win32 error numbers into std::error_code values whose text is fetched from the system only
// when asked for, and moves file handles into C run-time descriptors. Messages arrive as UTF-16
// and pass through the same narrowing function that other callers use with their own code page.
class WindowsErrors : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }
  std::string message(int code) const override {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system stores a pointer to its own buffer in `text`, hence the cast
    // and the LocalFree; no arguments are passed, so inserts must stay unexpanded.
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || text == nullptr) return "system error " + std::to_string(code);
    std::string message = NarrowOf(text, static_cast<int>(length), CP_UTF8);
    ::LocalFree(text);
    // The system's messages end in a full stop and a line break, which a caller adds itself.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) {
      message.pop_back();
    }
    return message;
  }
};

}  // namespace

const std::error_category& WindowsErrorCategory() {
  static const WindowsErrors category;
  return category;
}

// Call this straight after the failure, before another Win32 call replaces the thread's error.
std::error_code LastWindowsError() { return {static_cast<int>(::GetLastError()), WindowsErrorCategory()}; }

int DescriptorOf(HANDLE handle, int flags, std::error_code& error) {
  const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
  if (descriptor < 0) {
    error = std::error_code(errno, std::generic_category());
    ::CloseHandle(handle);
  }
  return descriptor;
}

HANDLE HandleOf(int descriptor) { return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor)); }

std::string NarrowOf(const wchar_t* text, int length, UINT codePage) {
  // The first call only measures. With an explicit length no terminator is counted, and empty or
  // failing input gives an empty string.
  const int size = ::WideCharToMultiByte(codePage, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) ::WideCharToMultiByte(codePage, 0, text, length, result.data(), size, nullptr, nullptr);
  return result;
}
