/*
 * Attaches behaviour to widgets through event filters and paints the status-bar panel. onEvent and
 * onEventWith create an EventHandler that is a child of its target. The handler filters the
 * target's events and calls its function for one event type. installStatusHints uses this to send
 * the tooltips of a fixed list of controls to a callback on mouse moves. StatusPanel keeps the
 * whole text as tooltip and description, and paints an elided single line when the text does not
 * fit.
 */
#include "ui/status_hints.h"

#include <QEvent>
#include <QPainter>
#include <QStringList>
#include <QWidget>

namespace {

// Owned by its target through the QObject parent, so it is destroyed with the target; there is no
// handle to remove it earlier.
class EventHandler : public QObject {
public:
    EventHandler(QWidget* target, int type, std::function<void(QEvent*)> handler)
        : QObject(target), type_(type), handler_(std::move(handler)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Compared as a plain int, so event types registered by the program can be passed as well.
        if (event->type() == type_)
            handler_(event);
        // Always returns false, so the event still reaches the target; the handler only observes
        // it.
        return false;
    }

private:
    int type_;
    std::function<void(QEvent*)> handler_;
};

QStringList hintedControlNames() {
    QStringList names = {
        // tip-row labels, ticket number and banners
        "Label28", "Label30", "Label31", "Label32", "Label33", "Label34", "Label46", "Label48", "Label62",
        "Label61", "Label63", "Label64", "Label98", "Label99", "Losnummer", "Label43", "Label44",
        // speed buttons and buttons
        "SpeedButton4", "SpeedButton11", "SpeedButton15", "SpeedButton16", "OnlineTipp", "Button6", "BitBtn7",
        "SpeedButton36", "SpeedButton13", "SpeedButton6", "SpeedButton7", "SpeedButton10", "SpeedButton200",
        "SpeedButton900", "SpeedButton34", "SpeedButton5", "SpeedButton8",
        // bitmap buttons
        "BitBtn1", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn8", "BitBtn9",
        // buttons
        "Button2", "Button3", "Button4", "Button5",
        // check boxes
        "CheckBox16", "CheckBox17", "CheckBox18", "CheckBox23", "CheckBox24", "CheckBox27", "CheckBox28",
        "CheckBox33", "CheckBox34",
        // parameter edits
        "Edit85", "Edit86", "Edit87", "Edit40", "Edit41", "Edit84", "Edit42", "Edit91", "Edit92", "Edit93",
        "Edit94", "Edit95"};
    // Adds 28 generated names, Tipp1Edit to Tipp14Edit and CheckBox1 to CheckBox14, next to the
    // fixed names above.
    for (int row = 1; row <= 14; ++row)
        names << QStringLiteral("Tipp%1Edit").arg(row);
    for (int box = 1; box <= 14; ++box)
        names << QStringLiteral("CheckBox%1").arg(box);
    return names;
}

} // namespace

void onEvent(QWidget* target, int eventType, std::function<void()> handler) {
    // The new handler is not stored, because its parent, the target, owns it.
    new EventHandler(target, eventType, [handler = std::move(handler)](QEvent*) { handler(); });
}

void onEventWith(QWidget* target, int eventType, std::function<void(QEvent*)> handler) {
    new EventHandler(target, eventType, std::move(handler));
}

void installStatusHints(QWidget* root, const std::function<void(const QString&)>& show) {
    for (const QString& name : hintedControlNames()) {
        QWidget* control = root->findChild<QWidget*>(name);
        // Names with no widget below root are skipped without error.
        if (!control)
            continue;
        // Without mouse tracking, MouseMove would arrive only while a button is held down.
        control->setMouseTracking(true);
        // The tooltip is read at each move, so a tooltip changed later, for example by another
        // language, shows its current text.
        onEvent(control, QEvent::MouseMove, [control, show] { show(control->toolTip()); });
    }
}

void StatusPanel::showText(const QString& text, const QString& whole) {
    setText(text);
    // An empty `whole` falls back to the shown text, both here and for the description.
    setToolTip(whole.isEmpty() ? text : whole);
    setAccessibleDescription(whole.isEmpty() ? text : whole);
}

void StatusPanel::paintEvent(QPaintEvent* event) {
    // The label's margin is taken off each side of the contents.
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString line = QString(text()).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A single-line text that fits is painted by QLabel itself. Otherwise line breaks become
    // spaces, and the text is drawn on one line, cut with an ellipsis at the panel's width. A
    // short "a\nb" therefore is never painted by QLabel; it is drawn as "a b".
    if (fontMetrics().horizontalAdvance(line) <= area.width() && !text().contains(QLatin1Char('\n'))) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, int(alignment()) | Qt::TextSingleLine,
                     fontMetrics().elidedText(line, Qt::ElideRight, area.width()));
}
