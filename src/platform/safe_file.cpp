/*
 * Replaces files through a temporary file. writtenPath follows symbolic links to the real target,
 * and temporaryPathBeside picks an unused name in that target's directory. replace writes and
 * syncs the bytes there, and renameOver moves the file over the target; on failure it removes the
 * temporary file and throws IoError. commit performs only that last step, for a temporary file the
 * caller wrote itself. temporaryFileOwner reads the process id back out of a temporary name, and
 * removeLeftovers deletes leftovers whose process is gone.
 */
#include "platform/safe_file.h"
#include "platform/own_text.h"

#include "platform/io_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <signal.h>
#include <unistd.h>

namespace SafeFile {

namespace {

// Must be called right after the failing call, before anything else can change errno.
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool isThere(const QString& path) {
    const QFileInfo info(path);
    // A dangling link counts as present: exists() follows the link and would miss it.
    return info.exists() || info.isSymLink();
}

// Gives `temporary` the permissions of the file it will replace, when there is one.
void takePermissionsOf(const QString& target, QFile& temporary) {
    const QFileInfo old(target);
    // Only a regular file lends its permissions; a new target keeps the temporary file's own.
    if (old.isFile())
        temporary.setPermissions(old.permissions());
}

void renameOver(const QString& temporaryPath, const QString& target, const QString& path) {
    // On POSIX, rename replaces the target in one step, so a reader sees either the old file or
    // the new one.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(target).constData()) !=
        0) {
        // The reason is read before the removal, which could overwrite errno.
        const QString reason = systemError();
        QFile::remove(temporaryPath);
        throw IoError(
            path,
            OwnText::tr("Die Datei kann nicht ersetzt werden (%1); sie bleibt, wie sie war.").arg(reason));
    }
}

} // namespace

QString writtenPath(const QString& path) {
    QString current = QFileInfo(path).absoluteFilePath();
    // Far more links than any chain a user makes; a loop is left to the write, which then fails.
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        // symLinkTarget is absolute, so a relative link resolves against the link's own directory.
        current = QDir::cleanPath(info.symLinkTarget());
    }
    return current;
}

QString temporaryPathBeside(const QString& target) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QFileInfo info(target);
    for (;;) {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
        const QString candidate =
            info.absolutePath() +
            QStringLiteral("/.%1.~%2-%3").arg(info.fileName()).arg(qint64(::getpid())).arg(suffix);
        if (!isThere(candidate))
            return candidate;
    }
}

void replace(const QString& path, const QByteArray& bytes,
             std::optional<QFileDevice::Permissions> permissions) {
    const QString target = writtenPath(path);
    const QString temporaryPath = temporaryPathBeside(target);
    QFile file(temporaryPath);
    // NewOnly makes the open fail if another process created the same name in the meantime, so no
    // foreign file is overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        throw IoError(path,
                      OwnText::tr("Die Datei kann nicht angelegt werden (%1).").arg(file.errorString()));
    // The permissions are set before any byte is written, so the content never sits under looser
    // permissions.
    if (permissions)
        file.setPermissions(*permissions);
    else
        takePermissionsOf(target, file);
    // Not renamed, the temporary file goes: the old file stays.
    bool written = file.write(bytes) == bytes.size() && file.flush();
    QString reason = file.errorString();
    // fsync runs only after a successful write. It puts the data on disk before the rename makes
    // it the file.
    if (written && ::fsync(file.handle()) != 0) {
        written = false;
        reason = systemError();
    }
    // The temporary file is closed before it is either removed or renamed.
    file.close();
    if (!written) {
        QFile::remove(temporaryPath);
        throw IoError(path, OwnText::tr("Schreibfehler (%1); die Datei bleibt, wie sie war.").arg(reason));
    }
    renameOver(temporaryPath, target, path);
}

void commit(const QString& temporaryPath, const QString& path) {
    const QString target = writtenPath(path);
    QFile temporary(temporaryPath);
    // The permissions are taken from the target as it exists at commit time.
    takePermissionsOf(target, temporary);
    renameOver(temporaryPath, target, path);
}

std::optional<qint64> temporaryFileOwner(const QString& fileName) {
    // ".z.dat.~4711-a1B2c3" gives 4711. The process id may have at most ten digits.
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.~([0-9]{1,10})-[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toLongLong();
}

QStringList removeLeftovers(const QString& directory, const QString& onlyFor) {
    QStringList removed;
    const QDir dir(directory);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // With onlyFor "z.dat", only names that start with ".z.dat.~" are considered.
        if (!onlyFor.isEmpty() && !name.startsWith(QLatin1Char('.') + onlyFor + QStringLiteral(".~")))
            continue;
        const std::optional<qint64> owner = temporaryFileOwner(name);
        // Skips ids that cannot be a process, and skips this process's own files.
        if (!owner || *owner <= 0 || *owner > 0x7fffffff || *owner == ::getpid())
            continue;
        // A writer that still runs (this user's or another's) keeps its file.
        if (::kill(pid_t(*owner), 0) == 0 || errno != ESRCH)
            continue;
        // Reached only when kill reported ESRCH. EPERM, a process of another user, keeps its file.
        if (QFile::remove(dir.filePath(name)))
            removed << name;
    }
    return removed;
}

} // namespace SafeFile
