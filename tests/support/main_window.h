#pragma once

#include "draws/draw_record.h"
#include "support/scripted_desktop.h"
#include "ui/form1.h"

#include <QAccessible>
#include <QDate>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The main window, shown, on a temporary program directory that holds the given draws (none: no
// draw file at all), with "today" fixed (an invalid date: the real one) and an empty settings store of
// its own for as long as it lives. The one window fixture of the tests: started at once, or later
// (after a test has put files into `dir` or `config`), and started again over the same directory and
// store as a user starts the program a second time.
struct MainWindow {
    QTemporaryDir dir;
    QTemporaryDir config; // $XDG_CONFIG_HOME for the settings store while the window lives
    ScriptedDesktop desktop;
    std::unique_ptr<TForm1> form;

    enum class Start { Now, Later };
    MainWindow(const QDate& today, const std::optional<std::vector<DrawRecord>>& draws,
               Start when = Start::Now);
    ~MainWindow();

    // Starts the window with these command-line arguments; a window started before closes first.
    // `beforeShow` prepares the window before it is shown (a start with a tip file hands it over then).
    void start(const QStringList& arguments = {}, const std::function<void(TForm1&)>& beforeShow = {});
    QString home() const; // the program directory with its trailing separator, as the window's Home

    QString drawPath() const { return dir.filePath("Zahlen08.dat"); }
    // Installs the stand-in click-script program (`standIn`) in "<dir>/Klickwerk" and records it where
    // the program looks for it ("Path" of the KlickRobot settings); returns its directory.
    QString installClickProgram(const QString& standIn) const;
    template <typename T = QWidget> T* child(const QString& name) const { return form->findChild<T*>(name); }
    // The control a screen reader reads as `accessibleName` (its own name, or its caption).
    template <typename T = QWidget> T* named(const QString& accessibleName) const {
        for (T* widget : form->findChildren<T*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            if (accessible && accessible->text(QAccessible::Name) == accessibleName)
                return widget;
        }
        return nullptr;
    }
};
