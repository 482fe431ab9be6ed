// Win32 errors as std::error_code, and C run-time descriptors made from Win32 handles: shared by
// the Windows half of files/ only.
#pragma once

#include <windows.h>

#include <string>
#include <system_error>

// The reasons of GetLastError, worded by the system.
const std::error_category& WindowsErrorCategory();

// The error the last failed Win32 call left.
std::error_code LastWindowsError();

// A descriptor that owns `handle` (closed here when none can be made), or -1 with `error` set.
// `flags` as for _open_osfhandle.
int DescriptorOf(HANDLE handle, int flags, std::error_code& error);

// The Win32 handle under a descriptor.
HANDLE HandleOf(int descriptor);

// Narrow text in `codePage` from UTF-16: CP_UTF8 for messages, which Qt and the tools read as
// UTF-8; CP_ACP for names and environment values, the narrow encoding in which the C++ library
// reads a std::filesystem::path from a std::string here.
std::string NarrowOf(const wchar_t* text, int length, UINT codePage);
