// The error that the last failed system call left in errno, as a std::error_code.
#pragma once

#include <cerrno>
#include <system_error>

inline std::error_code SystemError() { return {errno, std::generic_category()}; }
