#pragma once
// Lines of a byte stream, each at most a set number of bytes, read in constant memory: the rest
// of a longer line is skipped as it arrives, never stored.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarameru::cli {

// What one read gave: `count` bytes (0 at the end of the input), or the errno value `error`.
struct ReadResult {
    std::size_t count = 0;
    int error = 0;
};

// Reads up to `buffer.size()` bytes into `buffer`.
using ReadFunction = std::function<ReadResult(std::span<char> buffer)>;

// Reads from descriptor `fd`: through interrupted calls (EINTR) and a descriptor in non-blocking
// mode (it waits with poll).
ReadResult ReadSome(int fd, std::span<char> buffer);

// A ReadFunction that gives `text` in pieces of at most `piece` bytes (tests and fuzzing; the
// text must outlive it).
ReadFunction ReadFrom(std::string_view text, std::size_t piece = 64 * 1024);

class LineReader {
public:
    struct Line {
        enum class Kind {
            Text,    // `text` is the line without its line break ("\n" or "\r\n")
            TooLong, // the line had more than maxLineBytes bytes; all of it was skipped
            End,     // the input ended
            Failed,  // a read failed with the errno value `error`; the line it was in is lost
        };
        Kind kind = Kind::End;
        std::string_view text; // valid until the next call of Next()
        int error = 0;
    };

    LineReader(ReadFunction read, std::size_t maxLineBytes, std::size_t chunkBytes = 64 * 1024);

    // The next line. A last line without a line break counts; an empty input has no line. After
    // End or Failed every call gives the same again.
    Line Next();

private:
    bool Refill(); // false at the end of the input or on a failure

    ReadFunction read_;
    std::size_t maxLineBytes_;
    std::vector<char> chunk_; // bytes [begin_, end_) are read and not yet handed out
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string line_; // a line that spans reads, at most maxLineBytes_ + 1 bytes
    bool ended_ = false;
    int error_ = 0;
};

} // namespace tarameru::cli
