#pragma once

#include <string>
#include <string_view>

namespace helixar::orbit {

// Everything bound for one file descriptor goes through here, so that a
// failed write (a full disk, a closed descriptor, a reader gone) is seen and
// reported instead of lost.
class Output {
public:
    explicit Output(int fd) : fd_(fd) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void Write(std::string_view text);
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Writes what is still held; false once any write has failed, with
    // Error() the system's reason.
    bool Finish();
    const char* Error() const;

private:
    void Flush();

    int fd_;
    int errno_ = 0;
    std::string pending_;
};

}  // namespace helixar::orbit
