#pragma once
// Checked output: every write and flush reports its failure, so that a full disk, a closed
// descriptor or a pipe whose reader went away ends the tool with an error instead of a success.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tarameru::cli {

// Writes all of `bytes` somewhere. Gives 0, or the errno value of the failure.
using WriteFunction = std::function<int(std::string_view bytes)>;

// Writes all of `bytes` to descriptor `fd`: through short writes, interrupted calls (EINTR) and a
// descriptor in non-blocking mode (it waits with poll). Gives 0 or the errno value.
int WriteAll(int fd, std::string_view bytes);

// Closes descriptor `fd` after the last write: some file systems (NFS, FUSE) report a failed write
// only there. Gives 0 or the errno value (EINTR counts as closed: Linux has closed it then).
int CloseAfterWriting(int fd);

// A WriteFunction that appends to `text` and never fails (tests and fuzzing).
WriteFunction AppendTo(std::string& text);

// The text of an errno value, e.g. "No space left on device".
std::string ErrorText(int error);

// Collects output and writes it in blocks of `capacity` bytes. After the first failed write it
// drops everything and keeps the errno value; a caller checks `Flush()` before it reports success.
class OutputBuffer {
public:
    explicit OutputBuffer(WriteFunction write, std::size_t capacity = 64 * 1024);

    // Appends `bytes`; writes the buffer out when it holds `capacity` bytes or more. False once
    // a write has failed.
    bool Append(std::string_view bytes);

    // Writes out what the buffer holds. False when this or an earlier write failed.
    bool Flush();

    // The errno value of the first failed write, 0 while none failed.
    int Error() const { return error_; }

private:
    WriteFunction write_;
    std::size_t capacity_;
    std::string buffer_;
    int error_ = 0;
};

// Makes sure descriptors 0, 1 and 2 are open. One that was closed is opened on /dev/null in the
// opposite direction (standard input for writing, the others for reading), so that every use of
// it fails with EBADF instead of the number being handed to a file opened later.
void GuardStandardDescriptors();

} // namespace tarameru::cli
