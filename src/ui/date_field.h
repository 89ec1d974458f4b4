#pragma once

#include <QDate>
#include <QLineEdit>

#include <optional>

class QCalendarWidget;

// A date field that holds the date the user typed. Typed digit by digit (with or without the dots),
// after selecting all, or pasted: "05.03.2019" and "05032019" are the 5th of March 2019. A text that
// is no date, or a date outside the range, is refused with a visible hint (the field turns red, the
// hint shows at the field and `dateRefused` says it) and never turned into another date: the field goes
// on meaning the date it held until it holds a date again, and shows that date again when it is left
// (unless it keeps the refused text for a dialog to refuse). A button at the right opens a calendar
// where the field is wide enough to show it beside a whole date; Alt+Down and F4 open it anyway.
class DateField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
    Q_PROPERTY(bool calendarPopup READ calendarPopup WRITE setCalendarPopup)

public:
    explicit DateField(QWidget* parent = nullptr);

    // The date the text holds; while the text is no date (yet), the date it held before.
    QDate date() const { return date_; }
    void setDate(const QDate& date);
    // Whether the text is a whole date within the range (false while a refused text stands).
    bool holdsDate() const;

    QDate minimumDate() const { return minimum_; }
    void setMinimumDate(const QDate& date);
    QDate maximumDate() const { return maximum_; }
    void setMaximumDate(const QDate& date);
    void setDateRange(const QDate& minimum, const QDate& maximum);

    // Dates show as "dd.MM.yyyy" whatever the form says; kept for the form's sake.
    QString displayFormat() const { return QStringLiteral("dd.MM.yyyy"); }
    void setDisplayFormat(const QString&) {}
    bool calendarPopup() const { return true; }
    void setCalendarPopup(bool) {}

    // Whether a refused text stays in the field when it is left (a dialog that checks holdsDate() before
    // it accepts); otherwise the field shows its date again, the hint still said.
    void setKeepsRefusedText(bool keeps) { keepsRefusedText_ = keeps; }
    // The hint for a refused text, in the chosen language ("Kein gültiges Datum (TT.MM.JJJJ)").
    void setRefusalHint(const QString& hint) { refusalHint_ = hint; }
    // The program's own hints (the calendar button's) in the current language.
    void showOwnTexts();
    QString refusal() const; // the hint with the refused text, or empty

signals:
    void dateChanged(const QDate& date);
    void dateRefused(const QString& refusal);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class TextState { Date, Partial, Refused };
    TextState textState() const;
    std::optional<QDate> inRange(const std::optional<QDate>& date) const;
    void typed();
    void finishTyping();
    void showState(TextState state);
    void openCalendar();

    QAction* calendarButton_ = nullptr;
    QDate date_;
    QDate minimum_{1752, 9, 14};
    QDate maximum_{9999, 12, 31};
    QString refusalHint_ = QStringLiteral("Kein gültiges Datum (TT.MM.JJJJ)");
    QString ownToolTip_;
    bool showingRefusal_ = false;
    bool keepsRefusedText_ = false;
};
