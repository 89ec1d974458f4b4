/*
 * Decides where Home and the read-only data lie, and prepares Home at each start. setUpHome makes
 * Home and removes writers' leftovers. When Home is apart from the data, it copies missing data
 * files and renews untouched copies, keeping a list of each file's SHA-256 hash as last taken.
 * Finally it installs the bundled history and converts a legacy draw file.
 */
#include "draws/program_home.h"

#include "draws/bundled_history.h"
#include "draws/legacy_conversion.h"
#include "platform/io_error.h"
#include "platform/own_text.h"
#include "platform/safe_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

QString withSeparator(const QString& directory) {
    // cleanPath drops a trailing slash, so one is added back: "a/b/" and "a/b" both give
    // "<absolute>/a/b/".
    QString path = QDir::cleanPath(QDir(directory).absolutePath());
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The data an installed program carries, beside its "bin" (the install's own layout).
#ifndef QUINTORA_DATA_FROM_BIN
#define QUINTORA_DATA_FROM_BIN "../share/quintora"
#endif

QString installedData(const QString& programDirectory) {
    return QDir(programDirectory).absoluteFilePath(QStringLiteral(QUINTORA_DATA_FROM_BIN));
}

// The data files Home holds a copy of, relative to the data directory: the language files and the
// click-script templates (the program writes next to both) and the sound.
QStringList dataFiles(const QString& data) {
    QStringList files;
    for (const QString& folder : {QStringLiteral("land"), QStringLiteral("Script")}) {
        // Collects files under land and Script at any depth, named relative to the data directory;
        // sorting gives the list a fixed order.
        QDirIterator it(data + folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(data).relativeFilePath(it.next());
    }
    if (QFileInfo::exists(data + QStringLiteral("yippee.wav")))
        files << QStringLiteral("yippee.wav");
    files.sort();
    return files;
}

// The data files as they were when Home last took them: a file whose copy is still as it was then
// takes a newer installed version; a copy the user changed is the user's.
const char* const CopiedListName = ".quintora-data";

QByteArray contentHash(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty hash.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

QHash<QString, QByteArray> readCopiedList(const QString& path) {
    QHash<QString, QByteArray> list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return list;
    // Each line is a name, a tab and the hex hash. Lines with no tab, or with a tab first, are
    // skipped, and a repeated name keeps its last hash.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            list.insert(QString::fromUtf8(line.left(tab)), line.mid(tab + 1));
    }
    return list;
}

void writeCopiedList(const QString& path, const QHash<QString, QByteArray>& list) {
    // Names are sorted so the same list always writes the same bytes.
    QStringList names = list.keys();
    names.sort();
    QByteArray text;
    for (const QString& name : names)
        text += name.toUtf8() + '\t' + list.value(name) + '\n';
    SafeFile::replace(path, text);
}

void makeDirectory(const QString& path) {
    if (!QDir().mkpath(path))
        throw IoError(path, OwnText::tr("Das Verzeichnis lässt sich nicht anlegen."));
}

} // namespace

ProgramPlaces programPlaces(const QString& programDirectory, const QString& dataHome) {
    const ProgramPlaces own = ownPlaces(programDirectory);
    const QString installed = installedData(programDirectory);
    const bool isInstalled = QFileInfo(installed).isDir();
    // The program's own directory is used only when no installed data lies beside it and that
    // directory is writable; otherwise Home is "quintora" under the data home.
    if (!isInstalled && QFileInfo(own.home).isWritable())
        return own;
    return {withSeparator(QDir(dataHome).absoluteFilePath(QStringLiteral("quintora"))),
            isInstalled ? withSeparator(installed) : own.data};
}

ProgramPlaces ownPlaces(const QString& directory) {
    const QString path = withSeparator(directory);
    return {path, path};
}

QString historyWrittenText(const QString& drawFile) {
    return OwnText::tr("Die mitgelieferten Ziehungen wurden als \"%1\" angelegt.").arg(drawFile);
}

ProgramPlaces programPlaces(const QString& programDirectory) {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is ignored in favour of ~/.local/share.
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return programPlaces(programDirectory, dataHome);
}

QStringList removeWritersLeftovers(const QString& home) {
    QStringList removed;
    for (const QString& folder :
         {QString(), QStringLiteral("Tipps/"), QStringLiteral("Script/"), QStringLiteral("land/")}) {
        for (const QString& name : SafeFile::removeLeftovers(home + folder))
            removed << folder + name;
        // A file of Home that is a link is written beside its target: what a killed write left there goes
        // too.
        const QDir dir(home + folder);
        for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (!entry.isSymLink())
                continue;
            // Skips links whose target cannot be resolved and links into this same folder, whose
            // leftovers the first pass already removed.
            const QFileInfo target(entry.canonicalFilePath());
            if (target.filePath().isEmpty() ||
                target.absolutePath() == QFileInfo(dir.absolutePath()).canonicalFilePath())
                continue;
            for (const QString& name : SafeFile::removeLeftovers(target.absolutePath(), target.fileName()))
                removed << QDir(target.absolutePath()).filePath(name);
        }
    }
    return removed;
}

HomeSetup setUpHome(const ProgramPlaces& places) {
    HomeSetup setup;
    if (!QFileInfo(places.home).isDir()) {
        makeDirectory(places.home);
        setup.homeCreated = true;
    }
    setup.leftoversRemoved = removeWritersLeftovers(places.home);
    if (places.homeApart()) {
        const QString listPath = places.home + QLatin1String(CopiedListName);
        const QHash<QString, QByteArray> before = readCopiedList(listPath);
        QHash<QString, QByteArray> after = before;
        // A missing copy is copied, and a copy equal to the installed file has its hash recorded.
        // A differing copy is renewed only when the list holds a hash equal to it, meaning the
        // installed file changed since Home took it. A differing copy with no list entry, or one
        // that differs from the listed hash, is the user's and is left alone.
        for (const QString& file : dataFiles(places.data)) {
            const QString target = places.home + file;
            const QByteArray installed = contentHash(places.data + file);
            const bool there = QFileInfo::exists(target);
            if (there) {
                const QByteArray copy = contentHash(target);
                if (copy == installed)
                    after.insert(file, installed);
                // Renewed only when the copy is still the one Home took and the installed file changed.
                if (copy == installed || !before.contains(file) || copy != before.value(file))
                    continue;
                // The old copy is removed first because QFile::copy does not overwrite an existing
                // file.
                if (!QFile::remove(target))
                    throw IoError(target, OwnText::tr("Die Datei lässt sich nicht anlegen."));
            }
            makeDirectory(QFileInfo(target).absolutePath());
            if (!QFile::copy(places.data + file, target))
                throw IoError(target, OwnText::tr("Die Datei lässt sich nicht anlegen."));
            // The installed copy may be read-only; the user's copy is the user's.
            QFile::setPermissions(target,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            after.insert(file, installed);
            (there ? setup.renewed : setup.copied) << file;
        }
        // The list is rewritten only when some hash changed or was added.
        if (after != before)
            writeCopiedList(listPath, after);
    }
    setup.historyWritten = installBundledHistory(places.home);
    // Its result is not kept; it still throws IoError when a conversion fails.
    convertLegacyDrawFile(places.home);
    return setup;
}
