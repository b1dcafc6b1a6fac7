/*
 * Writes bytes to descriptors with each failure turned into an errno value, and gathers output in
 * OutputBuffer. OutputBuffer hands whole blocks to a WriteFunction and keeps the first failure, so
 * later appends and flushes report it. main calls GuardStandardDescriptors before anything else.
 */
#include "cli/Output.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <system_error>
#include <unistd.h>

namespace tarameru::cli {

int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written >= 0) {
            // A short write removes only what was written; the loop sends the rest.
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd ready{fd, POLLOUT, 0};
            if (::poll(&ready, 1, -1) < 0 && errno != EINTR)
                return errno;
            continue;
        }
        return errno;
    }
    return 0;
}

int CloseAfterWriting(int fd)
{
    if (::close(fd) != 0 && errno != EINTR)
        return errno;
    return 0;
}

WriteFunction AppendTo(std::string& text)
{
    return [&text](std::string_view bytes) {
        text.append(bytes);
        return 0;
    };
}

std::string ErrorText(int error)
{
    return std::generic_category().message(error);
}

OutputBuffer::OutputBuffer(WriteFunction write, std::size_t capacity)
    : write_(std::move(write))
    , capacity_(capacity)
{
    buffer_.reserve(capacity_);
}

bool OutputBuffer::Append(std::string_view bytes)
{
    if (error_ != 0)
        return false;
    buffer_.append(bytes);
    // Example with capacity 4: appending "ab" then "cde" holds 5 bytes, and all 5 go out in one
    // write, so a block can exceed the capacity.
    if (buffer_.size() >= capacity_)
        return Flush();
    return true;
}

bool OutputBuffer::Flush()
{
    if (error_ == 0 && !buffer_.empty())
        error_ = write_(buffer_);
    // Cleared after a failed write too, so the unsent bytes are dropped.
    buffer_.clear();
    return error_ == 0;
}

void GuardStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        // Only a descriptor that fcntl reports as EBADF is replaced; an open one, or any other
        // error, is left as it is.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free number, which is `fd` since the ones below it are open.
        const int opened = ::open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY));
        // If open returned another number, the null device is moved onto fd and the extra
        // descriptor is closed.
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

} // namespace tarameru::cli
