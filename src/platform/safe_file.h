#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// The one way this program replaces a whole file: the bytes go to a temporary file beside it, written
// unbuffered so that every failed write is seen (a full disk shows at the write, not at a flush inside
// the final rename), and only when all of them were written is it renamed over the old file. On any
// error the old file stays byte for byte as it was, no temporary file is left, and IoError names the
// file the caller named and the reason.
//
// A symbolic link is the user's: as careful editors do, the writer follows it (through a chain of
// links), writes the temporary file beside the file the link points to and renames it over that file,
// so the link stays and its target changes. A temporary file is named ".<name>.~<process id>-<six
// letters or digits>"; one that a killed run left behind is removed by removeLeftovers().
namespace SafeFile {

void replace(const QString& path, const QByteArray& bytes,
             std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// The file a write to `path` changes: `path`, or the end of the chain of symbolic links at `path`
// (which need not exist yet). Absolute.
QString writtenPath(const QString& path);

// A new, unused name for a temporary file beside `target` (a path as writtenPath gives it).
QString temporaryPathBeside(const QString& target);

// Renames the finished temporary file over the file `path` writes to (see writtenPath), giving it the
// permissions of the file it replaces. On failure the temporary file is removed and IoError names `path`.
void commit(const QString& temporaryPath, const QString& path);

// Whether `fileName` is a temporary file name of these writers, and of which process.
std::optional<qint64> temporaryFileOwner(const QString& fileName);

// Removes from `directory` (not its subdirectories) the temporary files of these writers whose process
// is no longer running: what a run that was killed in the middle of a write left. Returns their names.
// With `onlyFor` ("z.dat"), only the leftovers of that file's writes go (beside a link's target, in a
// folder that is not the program's).
QStringList removeLeftovers(const QString& directory, const QString& onlyFor = QString());

} // namespace SafeFile
