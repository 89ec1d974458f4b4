#pragma once

#include <QString>

#include <functional>

class QEvent;
class QObject;
class QWidget;

// Calls `handler` whenever `event` reaches `target` (mouse moves, clicks, ...). The filter lives as a
// child of `target`.
void onEvent(QWidget* target, int eventType, std::function<void()> handler);
// The same, with the event itself (its button, its focus reason, ...).
void onEventWith(QWidget* target, int eventType, std::function<void(QEvent*)> handler);

// The controls whose hint appears in the status bar while the mouse moves over them. Every control
// of that list that exists below `root` gets the behaviour: `show` receives the control's hint.
void installStatusHints(QWidget* root, const std::function<void(const QString&)>& show);

#include <QLabel>

// A status-bar panel: a text wider than the panel ends in "…" where it is cut; the label's text, its
// hint and its description keep the whole text.
class StatusPanel : public QLabel {
public:
    using QLabel::QLabel;
    // Shows `text`; its hint and description are `whole` (the text itself when not given).
    void showText(const QString& text, const QString& whole = QString());

protected:
    void paintEvent(QPaintEvent* event) override;
};
