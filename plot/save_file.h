#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <csignal>
#include <functional>

class QIODevice;

namespace helixar {

enum class SaveFault {
    None,
    FolderGone,  // the folder it was to go in was deleted
    System,      // the system's own reason
};

// While one lives, a write past the file-size limit fails with EFBIG,
// instead of SIGXFSZ ending the program.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored();
    ~FileSizeSignalIgnored();
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction previous_ {};
};

// Writes until everything is written or the system refuses. A full disk or
// the file-size limit first cuts a write short; the next write fails and so
// says why in the device's error.
bool WriteAll(QIODevice& device, const QByteArray& bytes);

struct SaveResult {
    bool ok = false;
    SaveFault fault = SaveFault::None;
    QString reason;    // the system's words for why, in the language Qt speaks
    QString folder;    // the folder that is gone
    QString fileName;  // the file, named as the user knows it
};

// Writes a file through write, replacing an existing one only once the new
// one is complete; a bare name lands in the working directory. In a folder
// that takes no new file, a file that may be written is rewritten in place.
// A write that fails with no reason of the system's leaves the reason empty.
// SAVE, Save as and the lab's exports all write through it.
SaveResult SaveFile(const QString& fileName, const std::function<bool(QIODevice&)>& write);

// Writes an image in the named format (as QImageWriter names them: "bmp",
// "png"), replacing an existing file only once the new one is complete; a
// bare name lands in the working directory. In a folder that takes no new
// file, a file that may be written is rewritten in place.
SaveResult SaveImage(const QImage& image, const QString& fileName, const char* format);

}  // namespace helixar
