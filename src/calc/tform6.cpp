/*
 * Shows the 49 number boxes with a random pick. The pick button starts a 25 ms timer, and each
 * tick redraws the unfixed positions of Tippreihe and marks them yellow. Each further press fixes
 * one more position until Losgeht reaches MaxTipp, and the press after that stops the timer,
 * keeping the last draw. Closing with any result stops the timer first.
 */
#include "calc/tform6.h"

#include "calc/seeded_random.h"
#include "ui_tform6.h"

#include <QApplication>
#include <QCheckBox>

TForm6::TForm6(SeededRandom& random, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm6>()), random_(random) {
    ui->setupUi(this);
    // Boxes are found by object name and indexed by their number, so index 0 stays empty.
    for (int n = 1; n <= 49; ++n)
        boxes_[static_cast<std::size_t>(n)] = findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n));
    setAllBoxColours(defaultBoxColour());

    Timer1.setInterval(25);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { done(Ok); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { done(Abort); });
    connect(ui->BitBtn3, &QPushButton::clicked, this, [this] { done(Retry); });
    connect(ui->BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
}

TForm6::~TForm6() = default;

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

void TForm6::setTipMode(bool tipMode) {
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

void TForm6::BitBtn4Click() {
    // A first press clears the boxes, their colours and Tippreihe, and starts with nothing fixed
    // (Losgeht 1).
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
    ui->BitBtn4->setText(QString::number(Losgeht) + QStringLiteral(" Stopp"));
    for (int n = 1; n <= 49; ++n)
        box(n)->setChecked(false);
    setAllBoxColours(defaultBoxColour());
    // Positions before Losgeht are fixed and only re-marked. A redraw repeats until it hits an
    // unchecked box, so no number appears twice, and markNumber ignores 0, the value of a position
    // not yet drawn.
    for (int i = 1; i < Losgeht; ++i)
        markNumber(Tippreihe[static_cast<std::size_t>(i)]);
    const int last = std::min(MaxTipp, static_cast<int>(Tippreihe.size()) - 1);
    for (int i = Losgeht; i <= last; ++i) {
        int number;
        do {
            number = static_cast<int>(random_.below(49)) + 1;
        } while (box(number)->isChecked());
        Tippreihe[static_cast<std::size_t>(i)] = number;
        markNumber(number);
    }
}

void TForm6::stopRandomPick() {
    Timer1.stop();
    ui->BitBtn4->setText(QStringLiteral("Zufall"));
    Losgeht = 1;
}

void TForm6::done(int result) {
    // Stopping first means no later tick changes the boxes after the dialog has returned its
    // result.
    stopRandomPick();
    QDialog::done(result);
}
