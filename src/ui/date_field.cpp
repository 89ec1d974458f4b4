#include "ui/date_field.h"
#include "platform/own_text.h"

#include "core/formats.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

DateField::DateField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] { typed(); });
    connect(this, &QLineEdit::editingFinished, this, [this] { finishTyping(); });
    calendarButton_ = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    calendarButton_->setObjectName(QStringLiteral("calendar"));
    showOwnTexts();
    connect(calendarButton_, &QAction::triggered, this, [this] { openCalendar(); });
    setDate(QDate(2000, 1, 1));
}

void DateField::setDate(const QDate& date) {
    if (!date.isValid())
        return;
    const QDate bounded = std::clamp(date, minimum_, maximum_);
    const bool changed = bounded != date_;
    date_ = bounded;
    setText(Formats::date(date_));
    showState(TextState::Date);
    if (changed)
        emit dateChanged(date_);
}

void DateField::setMinimumDate(const QDate& date) {
    setDateRange(date, std::max(date, maximum_));
}

void DateField::setMaximumDate(const QDate& date) {
    setDateRange(std::min(date, minimum_), date);
}

void DateField::setDateRange(const QDate& minimum, const QDate& maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    if (date_.isValid() && (date_ < minimum_ || date_ > maximum_))
        setDate(date_);
}

std::optional<QDate> DateField::inRange(const std::optional<QDate>& date) const {
    if (!date || *date < minimum_ || *date > maximum_)
        return std::nullopt;
    return date;
}

DateField::TextState DateField::textState() const {
    if (inRange(Formats::parseTypedDate(text())))
        return TextState::Date;
    // Still on the way to a date: fewer than eight digits in the shape "dd.mm.yyyy" or "ddmmyyyy".
    // Anything else (a letter, a ninth digit, a pasted text that is no date) is refused, never cut.
    static const QRegularExpression partial(
        QStringLiteral("^\\s*(\\d{0,7}|\\d{1,2}\\.\\d{0,2}|\\d{1,2}\\.\\d{1,2}\\.\\d{0,3})\\s*$"));
    return partial.match(text()).hasMatch() ? TextState::Partial : TextState::Refused;
}

bool DateField::holdsDate() const {
    return textState() == TextState::Date;
}

QString DateField::refusal() const {
    return showingRefusal_ ? refusalHint_ + QStringLiteral(": ") + text() : QString();
}

void DateField::typed() {
    const TextState state = textState();
    if (state == TextState::Date) {
        const QDate day = *Formats::parseTypedDate(text());
        if (day != date_) {
            date_ = day;
            emit dateChanged(date_);
        }
    }
    const bool newlyRefused = state == TextState::Refused && !showingRefusal_;
    showState(state);
    if (newlyRefused)
        emit dateRefused(refusal());
}

void DateField::finishTyping() {
    if (textState() == TextState::Date) {
        setText(Formats::date(date_)); // "05032019" shows as "05.03.2019"
        showState(TextState::Date);
        return;
    }
    // Left with a text that is no date (or not yet one): the hint stays in sight a while. A field that
    // keeps what was refused (a dialog's, whose OK refuses it) stays red; any other shows the date it
    // goes on meaning again, so nothing acts on a date the field does not show.
    showState(TextState::Refused);
    const QString refused = refusal();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), refused, this, QRect(), 5000);
    if (!keepsRefusedText_) {
        setText(Formats::date(date_));
        showState(TextState::Date);
    }
    emit dateRefused(refused);
}

void DateField::showState(TextState state) {
    const bool refused = state == TextState::Refused;
    if (refused == showingRefusal_) {
        if (refused)
            setToolTip(refusal());
        return;
    }
    if (refused)
        ownToolTip_ = toolTip();
    showingRefusal_ = refused;
    setStyleSheet(refused ? QStringLiteral("DateField { background: #ffc8c8; }") : QString());
    setToolTip(refused ? refusal() : ownToolTip_);
}

void DateField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Typing replaces the date shown; after the mouse press that gave the focus has placed the cursor.
    if (event->reason() != Qt::PopupFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
}

void DateField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F4 ||
        (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier)) {
        openCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // The whole date comes first: the button shows only where both fit (frame, margins and the button's
    // own room of about 1.5 line heights).
    const int dateWidth = fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000"));
    const int buttonWidth = fontMetrics().height() * 3 / 2;
    calendarButton_->setVisible(width() >= dateWidth + buttonWidth + 12);
}

void DateField::openCalendar() {
    auto* calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setObjectName(QStringLiteral("calendarPopup"));
    calendar->setDateRange(minimum_, maximum_);
    calendar->setSelectedDate(date_);
    calendar->setGridVisible(true);
    connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](const QDate& day) {
        setDate(day);
        calendar->close();
    });
    calendar->move(mapToGlobal(QPoint(0, height())));
    calendar->show();
}

void DateField::showOwnTexts() {
    calendarButton_->setToolTip(OwnText::tr("Kalender (Alt+Pfeil nach unten)"));
}
