#pragma once

#include "ui/form1.h"
#include "draws/draw_record.h"
#include "support/scripted_desktop.h"

#include <QAccessible>
#include <QDate>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

// The main window, shown, on a temporary program directory that holds the given draws (none: no
// draw file at all), with "today" fixed and an empty settings store of its own for as long as it lives.
struct MainWindow {
    QTemporaryDir dir;
    QTemporaryDir config; // $XDG_CONFIG_HOME for the settings store while the window lives
    ScriptedDesktop desktop;
    std::unique_ptr<TForm1> form;

    MainWindow(const QDate& today, const std::optional<std::vector<DrawRecord>>& draws);
    ~MainWindow();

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
