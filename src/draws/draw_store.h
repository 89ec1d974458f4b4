#pragma once

#include "draws/draw_record.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// The draws of the draw file, decoded once and shared by every page, cache and dialog. They are
// decoded again when the file's bytes differ from the ones decoded last (written by this program or
// from outside, however quickly), and `changed()` tells the readers.
class DrawStore : public QObject {
    Q_OBJECT

public:
    using Draws = std::shared_ptr<const std::vector<DrawRecord>>;

    explicit DrawStore(QObject* parent = nullptr) : QObject(parent) {}

    // The draw file ("<Home>Zahlen08.dat"); another path forgets the draws read.
    void setPath(const QString& path);
    const QString& path() const { return path_; }

    // The draws as the file holds them now, in file order. Throws IoError as reading the file does
    // (a missing or unreadable file). The file is read at each call (a look at its bytes), decoded only
    // when they changed.
    Draws draws();

    // This program wrote the file (update, entry, deletion, import, first start): the readers hear it
    // at once rather than at their next look.
    void fileWritten();

signals:
    void changed(); // the draws differ from the ones read before

private:
    QString path_;
    Draws draws_;
    QByteArray bytes_; // the file's bytes that `draws_` were decoded from
};
