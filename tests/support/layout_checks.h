#pragma once

#include "app/form1.h"

#include <QList>
#include <QStringList>

#include <functional>

// Every page of the main window, with the tab steps that show it.
struct Page {
    QString name;
    QWidget* widget;
    std::function<void()> show;
};
QList<Page> pagesOf(TForm1& form);

// "name \"text\" x,y wxh" of a control, for messages.
QString describe(const QWidget* widget);

// The width a control needs to show its whole text, or 0 when it has no text of its own to fit.
int neededWidth(const QWidget* widget);

// Problems on one page or dialog: overlapping visible siblings, controls outside their parent, texts cut off.
QStringList problemsOn(QWidget* page);

// The tab bars and the menu bar of a window that need more room than they have (their items would scroll).
QStringList crowdedBars(QWidget* window);
