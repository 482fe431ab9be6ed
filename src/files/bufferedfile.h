// An open stdio file whose buffer is large enough that the 1024-byte blocks of a set do not
// each cost a system call.
#pragma once

#include <cstdio>
#include <memory>

class BufferedFile {
 public:
  static constexpr std::size_t kBufferSize = 64 * 1024;

  BufferedFile() = default;
  // Takes over `descriptor` (closed here when it cannot be wrapped); `mode` as for fdopen.
  BufferedFile(int descriptor, const char* mode);
  BufferedFile(BufferedFile&&) = default;
  BufferedFile& operator=(BufferedFile&&) = default;

  explicit operator bool() const { return file_ != nullptr; }
  std::FILE* get() const { return file_.get(); }
  // False when the bytes still buffered could not be written.
  bool close();
  // Closes a file that is about to be removed, whatever becomes of its last bytes.
  void discard() { file_.reset(); }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  // Declared first so that it outlives the FILE that uses it.
  std::unique_ptr<char[]> buffer_;
  std::unique_ptr<std::FILE, Closer> file_;
};
