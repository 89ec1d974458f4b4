/*
 * Declares the Qt implementation of the Desktop interface. It keeps the window that parents its
 * dialogs and the sound player it reuses between calls.
 */
#pragma once

#include "ui/desktop.h"

#include <QPointer>

#include <memory>

// Only declared here; the constructor and destructor are defined where the type is complete.
class QSoundEffect;

// The desktop seam on Qt: dialogs parented to the main window, QDesktopServices, QProcess, QSoundEffect.
class QtDesktop : public Desktop {
public:
    QtDesktop();
    ~QtDesktop() override;

    // Held in a QPointer, so once that window is destroyed the pointer reads null and dialogs open
    // without a parent.
    void setParentWindow(QWidget* window) { parent_ = window; }

    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text, const QString& caption) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText) override;
    QString openFileName(const QString& caption, const QString& directory, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& directory, const QString& filter,
                         const QString& defaultSuffix) override;
    std::optional<QFont> chooseFont(const QFont& initial) override;
    bool openDocument(const QString& fileOrUrl) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void playSound(const QString& fileName) override;

private:
    QPointer<QWidget> parent_;
    // Empty until the first playSound, then kept until this object is destroyed.
    std::unique_ptr<QSoundEffect> sound_;
};
