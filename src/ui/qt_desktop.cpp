/*
 * Carries out the desktop operations with Qt. Message, yes/no, text input, file and font dialogs
 * are modal and parented to the window given to setParentWindow. Documents open through
 * QDesktopServices, and programs start detached from this process. Sounds play through one
 * QSoundEffect, created on first use and reused afterwards. A cancelled dialog returns nullopt, or
 * an empty file name for the file dialogs.
 */
#include "ui/qt_desktop.h"

#include "core/links.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QSoundEffect>
#include <QUrl>

// Defined here, where QSoundEffect is complete, because the header only declares it and unique_ptr
// needs the full type to delete it.
QtDesktop::QtDesktop() = default;
QtDesktop::~QtDesktop() = default;

void QtDesktop::showMessage(const QString& text) {
    QMessageBox::information(parent_, ProductTitle, text);
}

bool QtDesktop::askYesNo(const QString& text, const QString& caption) {
    // No is the default button, so pressing Enter without choosing answers false.
    return QMessageBox::question(parent_, caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtDesktop::inputBox(const QString& caption, const QString& prompt,
                                           const QString& defaultText) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent_, caption, prompt, QLineEdit::Normal, defaultText, &ok);
    // Only Cancel gives nullopt; an accepted empty field returns an empty string.
    if (!ok)
        return std::nullopt;
    return answer;
}

QString QtDesktop::openFileName(const QString& caption, const QString& directory, const QString& filter) {
    return QFileDialog::getOpenFileName(parent_, caption, directory, filter);
}

QString QtDesktop::saveFileName(const QString& caption, const QString& directory, const QString& filter,
                                const QString& defaultSuffix) {
    // A dialog object is built here, rather than using the static helper, so that a default suffix
    // can be set. A name typed without an extension gets it, so "tips" with suffix "txt" becomes
    // "tips.txt".
    QFileDialog dialog(parent_, caption, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QFont> QtDesktop::chooseFont(const QFont& initial) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent_);
    if (!ok)
        return std::nullopt;
    return font;
}

bool QtDesktop::openDocument(const QString& fileOrUrl) {
    // An absolute path becomes a file URL. Anything else goes through fromUserInput, which turns
    // text as a user would type it into a URL.
    const QUrl url =
        QFileInfo(fileOrUrl).isAbsolute() ? QUrl::fromLocalFile(fileOrUrl) : QUrl::fromUserInput(fileOrUrl);
    return QDesktopServices::openUrl(url);
}

bool QtDesktop::startProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

void QtDesktop::playSound(const QString& fileName) {
    // A missing file plays nothing, and no error is reported.
    if (!QFileInfo::exists(fileName))
        return;
    if (!sound_)
        sound_ = std::make_unique<QSoundEffect>();
    // Stopping first cuts off a sound still playing, so only one sound plays at a time.
    sound_->stop();
    sound_->setSource(QUrl::fromLocalFile(fileName));
    sound_->play();
}
