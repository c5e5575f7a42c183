/*
 * Collects output in memory and passes it to a file descriptor in blocks of at least 64 KiB, with
 * Finish sending the rest. The first error is kept and silences later writes, so callers need to
 * check only once, at the end.
 */
#include "output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace helixar::orbit {

namespace {
constexpr std::size_t kBlock = 1 << 16;  // a CSV of 10^8 steps is never held whole
}

void Output::Write(std::string_view text) {
    if (errno_ != 0) return;
    pending_.append(text);
    if (pending_.size() >= kBlock) Flush();
}

void Output::Printf(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The count returned is the full length even when the text was cut, so it is limited to the
    // 511 characters stored.
    if (n > 0) Write(std::string_view(text, std::min<std::size_t>(std::size_t(n), sizeof text - 1)));
}

void Output::Flush() {
    std::size_t done = 0;
    while (done < pending_.size() && errno_ == 0) {
        // A write may take only part, so the next one resumes after it; an interrupted one is
        // retried.
        const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (n > 0)
            done += std::size_t(n);
        else if (n == 0)
            errno_ = EIO;
        else if (errno != EINTR)
            errno_ = errno;
    }
    pending_.clear();
}

bool Output::Finish() {
    Flush();
    return errno_ == 0;
}

const char* Output::Error() const { return std::strerror(errno_); }

}  // namespace helixar::orbit
