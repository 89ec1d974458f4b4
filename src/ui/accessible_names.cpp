/*
 * Gives the widgets under a root accessible names and descriptions taken from visible captions,
 * tab texts and tool tips. Each value it sets is marked with a dynamic property, so renameControls
 * can clear exactly those values and derive them again. nameControls walks all descendants once. A
 * tool tip fills an empty description. A name that already contains a letter is kept. Tab pages
 * take their tab text, and input fields take the nearest caption to their left on the same line,
 * with the tool tip as fallback. A second property records tool tips the program set itself, so
 * setOwnToolTip replaces only those and keeps hints from elsewhere.
 */
#include "ui/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVariant>

namespace {

// True when the text holds at least one Unicode letter; a name made only of digits, punctuation or
// blanks, such as "0" or "…", counts as saying nothing and does not stop a control from being
// named.
bool saysSomething(const QString& text) {
    // Static, so the pattern is built once and shared by all calls.
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return text.contains(letter);
}

// A label or button gives its text; any other widget gives an empty caption.
QString captionText(const QWidget* widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    // Mnemonic ampersands and trailing colons go, e.g. "&Von::" becomes "Von::" and then "Von".
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

// The caption on the same line to the left of `field`, nearest first.
QString captionBeside(const QWidget* field) {
    // Geometries are in the parent's coordinates, so only siblings of the field can be compared; a
    // widget without a parent gets no caption.
    const QWidget* parent = field->parentWidget();
    if (!parent)
        return {};
    const QRect own = field->geometry();
    const QWidget* best = nullptr;
    for (const QObject* object : parent->children()) {
        const auto* candidate = qobject_cast<const QWidget*>(object);
        if (!candidate || candidate == field ||
            !(qobject_cast<const QLabel*>(candidate) || qobject_cast<const QAbstractButton*>(candidate)))
            continue;
        const QRect other = candidate->geometry();
        // Same line when the vertical centres differ by at most half the candidate's height plus 4
        // px; e.g. a 20 px high label counts if its centre lies within 14 px of the field's.
        const bool sameLine = std::abs(other.center().y() - own.center().y()) <= other.height() / 2 + 4;
        if (!sameLine || other.left() >= own.left() || !saysSomething(captionText(candidate)))
            continue;
        // The largest left edge among the candidates to the left is the one nearest the field.
        if (!best || other.left() > best->geometry().left())
            best = candidate;
    }
    return best ? captionText(best) : QString();
}

// Names and descriptions this file derived carry a mark, so that they can be derived again.
constexpr const char* DerivedName = "derivedAccessibleName";
constexpr const char* DerivedDescription = "derivedAccessibleDescription";

// The mark lets renameControls clear this name later without touching names set elsewhere.
void setDerivedName(QWidget* widget, const QString& name) {
    widget->setAccessibleName(name);
    widget->setProperty(DerivedName, true);
}

bool isField(const QWidget* widget) {
    return qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget);
}

} // namespace

void nameControls(QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // Done before the name check, so controls that keep their own name still get the hint as
        // description.
        if (widget->accessibleDescription().isEmpty() && !widget->toolTip().isEmpty()) {
            widget->setAccessibleDescription(widget->toolTip());
            widget->setProperty(DerivedDescription, true);
        }
        // A name derived on an earlier call also counts here, so a second call changes nothing;
        // renameControls clears the marked names first.
        if (saysSomething(widget->accessibleName()))
            continue;
        // The line edit inside a spin box or combo box is named with its control.
        if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ||
            qobject_cast<QComboBox*>(widget->parentWidget()))
            continue;
        // Each page takes its tab's caption without ampersands; the tab widget itself gets no
        // name.
        if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < pages->count(); ++i)
                setDerivedName(pages->widget(i), pages->tabText(i).remove(QLatin1Char('&')));
            continue;
        }
        QString name;
        // Fields take the caption beside them; a button with lettered text is skipped because its
        // own text is read; other widgets go straight to the tool tip.
        if (isField(widget))
            name = captionBeside(widget);
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget);
                 button && saysSomething(button->text()))
            continue; // read by its caption
        if (!saysSomething(name))
            name = widget->toolTip().simplified();
        // With no lettered name found, the widget stays unnamed and unmarked.
        if (saysSomething(name))
            setDerivedName(widget, name);
    }
}

// All marks are cleared in a first full pass before nameControls runs, because nameControls skips
// any widget whose name still holds a letter.
void renameControls(QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->property(DerivedName).toBool()) {
            widget->setAccessibleName(QString());
            widget->setProperty(DerivedName, QVariant());
        }
        if (widget->property(DerivedDescription).toBool()) {
            widget->setAccessibleDescription(QString());
            widget->setProperty(DerivedDescription, QVariant());
        }
    }
    nameControls(root);
}

namespace {
// Property key holding the last hint the program itself set.
const char* const OwnHint = "ownToolTip";
}

bool hasOwnToolTip(const QWidget* widget) {
    // False once anything else replaced the tool tip after the program set it, since the text then
    // differs from the recorded one.
    return !widget->toolTip().isEmpty() && widget->toolTip() == widget->property(OwnHint).toString();
}

void setOwnToolTip(QWidget* widget, const QString& hint) {
    // A non-empty hint from elsewhere is kept; an empty hint or the program's own is replaced.
    if (!widget->toolTip().isEmpty() && !hasOwnToolTip(widget))
        return;
    setProgramToolTip(widget, hint);
}

void setProgramToolTip(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setProperty(OwnHint, hint);
}
