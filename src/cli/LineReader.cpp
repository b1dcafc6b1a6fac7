/*
 * Splits a byte stream into lines through one reusable chunk buffer. Refill asks the ReadFunction
 * for up to one chunk, and Next scans the unread bytes [begin_, end_) for a newline. A line that
 * lies wholly inside the chunk is handed out as a view into it, with no copy. A line that crosses
 * a refill is gathered in line_; once it passes the limit, its remaining bytes are dropped as they
 * arrive, up to its newline. ReadSome and ReadFrom supply the reads, from a descriptor or from a
 * string.
 */
#include "cli/LineReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace tarameru::cli {

ReadResult ReadSome(int fd, std::span<char> buffer)
{
    // Retries on EINTR and waits for readability on EAGAIN; any other errno ends the read. A poll
    // cut short by a signal loops back to read again.
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count >= 0)
            return {static_cast<std::size_t>(count), 0};
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, -1) < 0 && errno != EINTR)
                return {0, errno};
            continue;
        }
        return {0, errno};
    }
}

ReadFunction ReadFrom(std::string_view text, std::size_t piece)
{
    return [text, piece](std::span<char> buffer) mutable {
        // Each call gives at most `piece` bytes; once the text is used up the count is 0, which
        // LineReader takes as the end of input.
        const std::size_t count = std::min({text.size(), buffer.size(), piece});
        std::copy_n(text.data(), count, buffer.data());
        text.remove_prefix(count);
        return ReadResult{count, 0};
    };
}

LineReader::LineReader(ReadFunction read, std::size_t maxLineBytes, std::size_t chunkBytes)
    : read_(std::move(read))
    , maxLineBytes_(maxLineBytes)
    , chunk_(std::max<std::size_t>(chunkBytes, 1))
{ }

bool LineReader::Refill()
{
    if (ended_ || error_ != 0)
        return false;
    const ReadResult result = read_(chunk_);
    if (result.error != 0) {
        error_ = result.error;
        return false;
    }
    begin_ = 0;
    // The min keeps end_ inside the chunk even if a read function reports more bytes than the
    // buffer holds.
    end_ = std::min(result.count, chunk_.size());
    // Once ended_ or error_ is set, the early return makes every later Refill false, which is why
    // End and Failed repeat on each further call to Next.
    ended_ = end_ == 0;
    return !ended_;
}

LineReader::Line LineReader::Next()
{
    using Kind = Line::Kind;
    line_.clear();
    bool started = false; // some bytes of this line were read
    bool tooLong = false;
    // A line may hold one byte more than the limit while it is read: a "\r" before its "\n".
    const std::size_t keep = maxLineBytes_ + 1;

    const auto finish = [&](std::string_view text) {
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        // Example with maxLineBytes 3: "abc\r" is trimmed to "abc" and gives Text, while "abcd"
        // gives TooLong.
        if (tooLong || text.size() > maxLineBytes_)
            return Line{Kind::TooLong, {}, 0};
        return Line{Kind::Text, text, 0};
    };

    for (;;) {
        if (begin_ == end_ && !Refill()) {
            if (error_ != 0)
                return Line{Kind::Failed, {}, error_};
            if (!started)
                return Line{Kind::End, {}, 0};
            return finish(line_);
        }
        const char* const first = chunk_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const auto* newline = static_cast<const char*>(std::memchr(first, '\n', available));
        const std::size_t length = newline ? static_cast<std::size_t>(newline - first) : available;
        // Steps past the newline as well, so the next call starts on the following line.
        begin_ += newline ? length + 1 : length;

        if (newline && !started) // the whole line lies in the chunk: no copy
            return finish({first, length});
        started = true;
        if (!tooLong) {
            // Example with limit 3, so keep is 4: pieces "ab" then "cde" make 5 > 4, so the line
            // is marked too long, line_ is emptied and later pieces are skipped unstored.
            if (line_.size() + length > keep) {
                tooLong = true;
                line_.clear();
            } else {
                line_.append(first, length);
            }
        }
        if (newline)
            return finish(line_);
    }
}

} // namespace tarameru::cli
