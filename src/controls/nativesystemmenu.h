// The window's real system menu on Windows, through the Win32 calls; built only there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nativemenu {
// The window's own copy of its system menu, for changing (not reverted to the default).
void* SystemMenuOf(std::uintptr_t window);
void AppendItem(void* menu, const std::u16string& text, std::uint16_t command);
void AppendSeparator(void* menu);
// The command number carried by a WM_SYSCOMMAND message; nothing for any other message.
std::optional<std::uint32_t> SysCommandOf(const void* message);
}  // namespace nativemenu
