#pragma once

#include <QDialog>
#include <QTimer>

#include <array>
#include <memory>
#include <vector>

class Desktop;
class QCheckBox;
class SeededRandom;
struct NumberListEntry;
namespace Ui {
class TForm6;
}

// The number dialog: 49 check boxes for the numbers 1 to 49. The tip sheet uses it to edit one row
// (with an animated random pick), the calculation to show and edit the number weights.
class TForm6 : public QDialog {
    Q_OBJECT

public:
    // How the dialog was closed.
    enum ModalResult { Ok = QDialog::Accepted, Abort = 3, Retry = 4 };

    TForm6(SeededRandom& random, Desktop& desktop, QWidget* parent = nullptr);
    ~TForm6() override;
    // The program's own names of the dialog's controls, in the current language.
    void showOwnTexts();

    QCheckBox* box(int number) const; // 1..49
    std::vector<int> checkedNumbers() const;

    // Tip mode (editing a row): random button instead of the calculate button.
    void setTipMode(bool tipMode);
    void setAllBoxColours(const QColor& colour);
    void markNumber(int number); // checks the box and colours it yellow
    static QColor defaultBoxColour();

    // The weight of a number is the hint text of its box.
    QString weight(int number) const;
    void setWeight(int number, const QString& weight);
    std::array<NumberListEntry, 50> numberList() const;
    void setNumberList(const std::array<NumberListEntry, 50>& list);

    void CheckBox1Click(int number); // raises (after a right-button release: lowers) the weight
    void CheckBox17MouseDown(int number, Qt::MouseButton button); // a button released on a box
    void CheckBox1MouseMove(int number);                          // shows the weight in the status bar
    void SpeedButton1Click();                                     // save the list
    void SpeedButton2Click();                                     // load the list
    bool Minus = false;

    void BitBtn4Click(); // random pick: start, fix one more number, stop
    void Timer1Timer();

    int MaxTipp = 6;                 // how many numbers the random pick draws
    int Losgeht = 1;                 // first pick still moving (1 when idle)
    std::array<int, 27> Tippreihe{}; // index 1..26: the picked numbers
    QTimer Timer1;

protected:
    void done(int result) override;

private:
    void stopRandomPick();
    bool tipMode_ = false;

    std::unique_ptr<Ui::TForm6> ui;
    SeededRandom& random_;
    Desktop& desktop_;
    std::array<QCheckBox*, 50> boxes_{};
};
