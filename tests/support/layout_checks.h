#pragma once

#include "ui/form1.h"

#include <QAbstractButton>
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

// Every chart the window draws, one after another: each statistic of the chart page, of the database
// page, and each digit chart of the Super 6 and Spiel 77 pages. `check` runs after each, with the
// button that drew it.
void forEveryChart(TForm1& form, const std::function<void(QAbstractButton* button)>& check);

// The chart texts (titles, axis titles) on a window that its chart had to shorten with "...".
QStringList cutChartTexts(QWidget* window);

// The texts drawn on a window's visible charts (axis labels, axis titles, chart titles, legend) that
// overlap another of them, each pair named.
QStringList overlappingChartTexts(QWidget* window);

// Every text a user reads or hears on a window and its menus: captions, group and tab titles, menu
// items, list items, tooltips, accessible names and descriptions, status-bar texts; each as
// "objectName: text".
QStringList textsOn(QWidget* window);

// The German words (from a short list of words that occur in no other of the program's languages)
// in `texts`, each as "text [word]".
QStringList germanWordsIn(const QStringList& texts);
