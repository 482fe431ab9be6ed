// What the commands that write one file share: no existing file replaced unasked.
#pragma once

#include <QString>
#include <optional>

// kFailed with a message when `name` exists (a link included) and `force` is not given.
std::optional<int> RefuseExisting(const QString& name, bool force);
