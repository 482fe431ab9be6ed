// Random name parts for files that must not collide with a name already in a folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Lower-case letters and digits, which every file system takes in a name.
inline constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

// `count` characters of kNameLetters, drawn from a generator seeded by the system.
std::string RandomNameLetters(std::size_t count);
