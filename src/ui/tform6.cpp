/*
 * Shows the 49-number grid as a weight list or, in tip mode, as a single row. Each box's tooltip
 * holds its weight: a left click raises it, a right click lowers it through the BoxEvents filter,
 * and weight 0 unticks the box; numberList and setNumberList move checks and weights in and out,
 * and the two tool buttons save or load them as a file. In tip mode the random pick redraws the
 * unheld numbers on a 25 ms timer, and each BitBtn4 press holds one more until the row is
 * complete. Closing goes through done, which stops the timer first.
 */
#include "ui/tform6.h"
#include "platform/own_text.h"

#include "calc/number_pool.h"
#include "calc/seeded_random.h"
#include "platform/clock.h"
#include "platform/io_error.h"
#include "platform/text_file.h"
#include "ui/accessible_names.h"
#include "ui/desktop.h"
#include "ui_tform6.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>

namespace {

// Reports button releases and mouse moves on a box.
class BoxEvents : public QObject {
public:
    // Parented to the dialog, which owns and deletes it.
    BoxEvents(TForm6* dialog, int number) : QObject(dialog), dialog_(dialog), number_(number) {}

protected:
    // The filter sees the release before the box does, so Minus is set before the click it causes
    // reaches CheckBox1Click. Returning false lets the box still handle the event.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            dialog_->CheckBox17MouseDown(number_, static_cast<QMouseEvent*>(event)->button());
        else if (event->type() == QEvent::MouseMove)
            dialog_->CheckBox1MouseMove(number_);
        return false;
    }

private:
    TForm6* dialog_;
    int number_;
};

} // namespace

TForm6::TForm6(SeededRandom& random, Desktop& desktop, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm6>()), random_(random), desktop_(desktop) {
    ui->setupUi(this);
    // Boxes are found by the object names CheckBox1 to CheckBox49 and stored at their own number,
    // so index 0 is never used.
    for (int n = 1; n <= 49; ++n) {
        QCheckBox* box = findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n));
        boxes_[static_cast<std::size_t>(n)] = box;
        box->installEventFilter(new BoxEvents(this, n));
        // Mouse tracking delivers moves without a held button, so hovering alone updates the
        // status message.
        box->setMouseTracking(true);
        connect(box, &QCheckBox::clicked, this, [this, n] { CheckBox1Click(n); });
    }
    connect(ui->SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(ui->SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    setAllBoxColours(defaultBoxColour());

    Timer1.setInterval(25);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // These buttons go through the overridden done, which stops the random pick before the dialog
    // closes.
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { done(Ok); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { done(Abort); });
    connect(ui->BitBtn3, &QPushButton::clicked, this, [this] { done(Retry); });
    connect(ui->BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    // The status bar's message on two lines where one is too short for it: a wrapping label in the
    // whole width shows it (the bar itself would cut it off).
    auto* message = new QLabel(ui->StatusBar1);
    message->setObjectName(QStringLiteral("StatusText"));
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->StatusBar1->addPermanentWidget(message, 1);
    // The label mirrors each message the status bar reports, and names itself after it for screen
    // readers.
    connect(ui->StatusBar1, &QStatusBar::messageChanged, message, [message](const QString& text) {
        message->setText(text);
        message->setAccessibleName(text);
    });
    showOwnTexts();
    nameControls(this);
}

TForm6::~TForm6() = default;

void TForm6::showOwnTexts() {
    for (int n = 1; n <= 49; ++n)
        box(n)->setAccessibleName(OwnText::tr("Zahl %1").arg(n));
}

QCheckBox* TForm6::box(int number) const {
    return boxes_[static_cast<std::size_t>(number)];
}

std::vector<int> TForm6::checkedNumbers() const {
    std::vector<int> numbers;
    for (int n = 1; n <= 49; ++n) {
        if (box(n)->isChecked())
            numbers.push_back(n);
    }
    return numbers;
}

QColor TForm6::defaultBoxColour() {
    return QApplication::palette().color(QPalette::ToolTipBase);
}

// The weight is the box's tooltip text itself, with no separate storage; an empty tooltip counts
// as 0 in CheckBox1Click.
QString TForm6::weight(int number) const {
    return box(number)->toolTip();
}

void TForm6::setWeight(int number, const QString& weight) {
    box(number)->setToolTip(weight);
}

// Entry 0 stays default; entries 1 to 49 carry the check and the weight.
std::array<NumberListEntry, 50> TForm6::numberList() const {
    std::array<NumberListEntry, 50> list;
    for (int n = 1; n <= 49; ++n)
        list[std::size_t(n)] = {box(n)->isChecked(), weight(n)};
    return list;
}

void TForm6::setNumberList(const std::array<NumberListEntry, 50>& list) {
    for (int n = 1; n <= 49; ++n) {
        box(n)->setChecked(list[std::size_t(n)].checked);
        setWeight(n, list[std::size_t(n)].weight);
    }
}

void TForm6::CheckBox1MouseMove(int number) {
    ui->StatusBar1->showMessage(OwnText::tr("Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein")
                                    .arg(box(number)->text(), weight(number)));
}

void TForm6::CheckBox1Click(int number) {
    QCheckBox* target = box(number);
    // A row holds six numbers: a seventh is refused, with the reason.
    if (tipMode_ && target->isChecked() && int(checkedNumbers().size()) > MaxTipp) {
        target->setChecked(false);
        ui->StatusBar1->showMessage(
            OwnText::tr("Ein Tipp hat %1 Zahlen: nehmen Sie zuerst eine andere Zahl heraus.").arg(MaxTipp));
        return;
    }
    if (target->isChecked()) {
        // A box without a weight yet counts as weight 0, so a click gives it weight 1.
        const QString text = weight(number).trimmed();
        bool ok = true;
        // Weight "3" becomes "4" on a left click and "2" on a right one; text that is not a
        // number, or a result below 0, is stored as "0".
        int value = text.isEmpty() ? 0 : text.toInt(&ok);
        value += Minus ? -1 : 1;
        setWeight(number, ok && value >= 0 ? QString::number(value) : QStringLiteral("0"));
    }
    // Weight 0 always unticks, so a right click on weight 1 removes the number; this also runs for
    // a box the click just unticked, which stays unticked.
    if (weight(number) == QLatin1String("0"))
        target->setChecked(false);
    CheckBox1MouseMove(number);
}

// Fed by button releases. A right click does not toggle a check box, so it calls CheckBox1Click
// itself; any other button only clears Minus.
void TForm6::CheckBox17MouseDown(int number, Qt::MouseButton button) {
    Minus = button == Qt::RightButton;
    if (Minus)
        CheckBox1Click(number);
}

void TForm6::SpeedButton1Click() {
    const QString fileName =
        desktop_.saveFileName(QString(),
                              QDir::current().filePath(Clock::today().toString(QStringLiteral("yyyyMMdd")) +
                                                       QStringLiteral(".qvl")),
                              OwnText::tr("Werteliste (*.qvl)"), QStringLiteral("qvl"));
    if (fileName.isEmpty())
        return;
    // The list goes back into the boxes after numberListFileLines has seen it and before the file
    // is written; a write error is shown and the boxes keep that list.
    std::array<NumberListEntry, 50> list = numberList();
    const QStringList lines = numberListFileLines(list);
    setNumberList(list);
    try {
        TextFile::write(fileName, lines);
    } catch (const IoError& error) {
        desktop_.showMessage(error.message());
    }
}

void TForm6::SpeedButton2Click() {
    const QString fileName =
        desktop_.openFileName(QString(),
                              QDir::current().filePath(Clock::today().toString(QStringLiteral("yyyyMMdd")) +
                                                       QStringLiteral(".qvl")),
                              OwnText::tr("Werteliste (*.qvl)"));
    // An empty name means the file dialog was cancelled. On an IoError setNumberList is never
    // reached, so the boxes stay as they were.
    if (fileName.isEmpty())
        return;
    try {
        setNumberList(numberListFromFileLines(TextFile::read(fileName)));
    } catch (const IoError& error) {
        desktop_.showMessage(error.message());
    }
}

void TForm6::setTipMode(bool tipMode) {
    tipMode_ = tipMode;
    ui->StatusBar1->clearMessage();
    // Retry is offered only in weight mode, and the random pick only in tip mode.
    ui->BitBtn3->setVisible(!tipMode);
    ui->BitBtn4->setVisible(tipMode);
}

void TForm6::setAllBoxColours(const QColor& colour) {
    for (int n = 1; n <= 49; ++n) {
        QPalette palette = box(n)->palette();
        palette.setColor(QPalette::Window, colour);
        box(n)->setPalette(palette);
    }
}

void TForm6::markNumber(int number) {
    if (number < 1 || number > 49)
        return;
    QCheckBox* target = box(number);
    target->setChecked(true);
    QPalette palette = target->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 0));
    target->setPalette(palette);
}

// The first press clears the grid and starts the timer with nothing held; each later press holds
// one more number until Losgeht reaches MaxTipp, and the press after that stops. With MaxTipp 6
// that is one start press, five holding presses and a stopping press, leaving the six numbers of
// the last tick.
void TForm6::BitBtn4Click() {
    if (!Timer1.isActive()) {
        for (int n = 1; n <= 49; ++n)
            box(n)->setChecked(false);
        setAllBoxColours(defaultBoxColour());
        Tippreihe.fill(0);
        Losgeht = 1;
        Timer1.start();
    } else if (Losgeht < MaxTipp) {
        ++Losgeht;
    } else {
        stopRandomPick();
    }
}

void TForm6::Timer1Timer() {
    // Each press holds one more of the moving numbers.
    ui->BitBtn4->setText(QStringLiteral("&Anhalten"));
    ui->StatusBar1->showMessage(
        OwnText::tr("%1 von %2 Zahlen festgehalten: \"Anhalten\" hält die nächste fest.")
            .arg(Losgeht - 1)
            .arg(MaxTipp));
    // Every tick starts from a clear grid, marks the held entries 1 to Losgeht - 1 again, then
    // redraws the rest.
    for (int n = 1; n <= 49; ++n)
        box(n)->setChecked(false);
    setAllBoxColours(defaultBoxColour());
    for (int i = 1; i < Losgeht; ++i)
        markNumber(Tippreihe[static_cast<std::size_t>(i)]);
    // Tippreihe index 0 is unused; last keeps the loop inside the array.
    const int last = std::min(MaxTipp, static_cast<int>(Tippreihe.size()) - 1);
    for (int i = Losgeht; i <= last; ++i) {
        int number;
        // Draws again while the box is already ticked, so the row never repeats a number, held or
        // new.
        do {
            number = static_cast<int>(random_.below(49)) + 1;
        } while (box(number)->isChecked());
        Tippreihe[static_cast<std::size_t>(i)] = number;
        markNumber(number);
    }
}

void TForm6::stopRandomPick() {
    // The message is cleared only when a pick was running, so stopping while idle leaves the
    // status bar alone.
    if (Timer1.isActive())
        ui->StatusBar1->clearMessage();
    Timer1.stop();
    ui->BitBtn4->setText(QStringLiteral("&Zufall"));
    Losgeht = 1;
}

void TForm6::done(int result) {
    stopRandomPick();
    QDialog::done(result);
}
