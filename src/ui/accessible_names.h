#pragma once

class QString;
class QWidget;

// Gives every control below `root` that a screen reader could not name in words an accessible name:
// an input field the caption beside it (the check box or label to its left on the same line), any
// other control its hint; a page its tab's caption. Names set before are kept. Every control without
// a description gets its hint as description.
void nameControls(QWidget* root);

// Derives again what `nameControls` derived (after the captions and hints changed, as with another
// interface language); names set elsewhere stay.
void renameControls(QWidget* root);

// Gives `widget` the program's own hint `hint` unless the design (or a language file) gave it one:
// a hint set here before is replaced, one from elsewhere kept.
void setOwnToolTip(QWidget* widget, const QString& hint);
// Gives `widget` the program's own hint `hint` in any case (a control whose hints the program composes).
void setProgramToolTip(QWidget* widget, const QString& hint);
// Whether the widget's hint is the program's own (not the design's, not from a language file).
bool hasOwnToolTip(const QWidget* widget);
