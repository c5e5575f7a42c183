#include "save_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace helixar {

namespace {

// Where a file name leads: the name to show the user and a name that opens
// it. A relative name lands in the working directory, whose name need not
// survive a QString (bytes that are not UTF-8) and which may have been
// deleted since the program started.
struct Target {
    QString shown;
    QString opened;
    QString deletedFolder;  // the working directory, when it is gone
};

QByteArray WorkingDirectory() {
    QByteArray name(PATH_MAX, '\0');
    if (getcwd(name.data(), name.size())) {
        name.truncate(qstrlen(name.constData()));
        return name;
    }
    // Deleted, or too long for getcwd: the kernel still names it.
    const ssize_t length = readlink("/proc/self/cwd", name.data(), name.size());
    name.truncate(length > 0 ? length : 0);
    return name;
}

Target Locate(const QString& fileName) {
    if (QDir::isAbsolutePath(fileName)) return {fileName, fileName, {}};
    QByteArray folder = WorkingDirectory();
    struct stat status {};
    const bool deleted = ::stat(".", &status) != 0 || status.st_nlink == 0;
    if (deleted && folder.endsWith(" (deleted)")) folder.chop(qstrlen(" (deleted)"));
    const QString shownFolder = QFile::decodeName(folder);
    const QString shown = QDir(shownFolder).filePath(fileName);
    if (deleted) return {shown, shown, shownFolder};
    // A name whose bytes the decoding changed opens through the kernel's own
    // link to the working directory.
    const bool faithful = QFile::encodeName(shownFolder) == folder;
    return {shown, faithful ? shown : QStringLiteral("/proc/self/cwd/") + fileName, {}};
}

// Whether the folder holding a file takes no new file while the file itself
// may be written: there the file can only be replaced by rewriting it.
bool OnlyTheFileIsWritable(const QString& opened) {
    const QByteArray file = QFile::encodeName(opened);
    const QByteArray folder = QFile::encodeName(QFileInfo(opened).absolutePath());
    return access(folder.constData(), W_OK) != 0 && access(file.constData(), W_OK) == 0;
}

SaveResult Failed(const QString& reason, const QString& fileName) {
    return {false, SaveFault::System, reason, {}, fileName};
}

}  // namespace

FileSizeSignalIgnored::FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous_);
}

FileSizeSignalIgnored::~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &previous_, nullptr); }

bool WriteAll(QIODevice& device, const QByteArray& bytes) {
    for (qint64 at = 0; at < bytes.size();) {
        const qint64 written = device.write(bytes.constData() + at, bytes.size() - at);
        if (written <= 0) return false;
        at += written;
    }
    return true;
}

SaveResult SaveFile(const QString& fileName, const std::function<bool(QIODevice&)>& write) {
    const Target target = Locate(fileName);
    if (!target.deletedFolder.isEmpty())
        return {false, SaveFault::FolderGone, {}, target.deletedFolder, target.shown};

    const FileSizeSignalIgnored fileSizeLimitReported;
    QSaveFile file(target.opened);
    file.setDirectWriteFallback(OnlyTheFileIsWritable(target.opened));
    if (!file.open(QIODevice::WriteOnly)) return Failed(file.errorString(), target.shown);
    // What is still held would go out at commit, which takes a write cut
    // short for a whole one.
    errno = 0;
    if (!write(file) || !file.flush()) {
        // Read before cancelling, which puts its own words in its place;
        // the system's own reason where Qt has none.
        const QString reason = errno != 0 ? qt_error_string(errno) : file.errorString();
        file.cancelWriting();
        return Failed(reason, target.shown);
    }
    if (!file.commit()) return Failed(file.errorString(), target.shown);
    return {true, SaveFault::None, {}, {}, target.shown};
}

SaveResult SaveImage(const QImage& image, const QString& fileName, const char* format) {
    QByteArray bitmap;
    QBuffer encoded(&bitmap);
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, format);
    if (!writer.write(image)) return Failed(writer.errorString(), Locate(fileName).shown);

    return SaveFile(fileName, [&](QIODevice& file) { return WriteAll(file, bitmap); });
}

}  // namespace helixar
