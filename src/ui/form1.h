#pragma once

#include "calc/calc_settings.h"
#include "calc/draw_history.h"
#include "calc/seeded_random.h"
#include "check/tip_check.h"
#include "core/activity_state.h"
#include "core/command_line.h"
#include "core/control_settings.h"
#include "core/language_files.h"
#include "core/links.h"
#include "core/message_catalogue.h"
#include "draws/current_draw.h"
#include "draws/draw_browser.h"
#include "draws/draw_store.h"
#include "draws/draw_window.h"
#include "draws/program_home.h"
#include "handover/ticket.h"
#include "platform/http_client.h"
#include "stats/chart_data.h"
#include "stats/digit_statistics.h"
#include "stats/run_statistics.h"
#include "stats/statistics.h"
#include "tips/tip_files.h"
#include "tips/tip_sheet.h"
#include "tips/tip_sheet_model.h"
#include "ui/calc_rules_view.h"
#include "ui/draw_browser_view.h"
#include "ui/interface_languages.h"
#include "ui/page_scaler.h"
#include "ui/statistics_page.h"
#include "ui/tip_sheet_view.h"

#include <QDate>
#include <QDateTime>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class Desktop;
class SecretStore;
class QAbstractButton;
class QButtonGroup;
class QDialog;
class QApplication;
class QLabel;
class QLineEdit;
class QWidget;
class StatusPanel;
class TForm5;
class TForm6;
class QCheckBox;
class QSpinBox;
namespace Ui {
class TForm1;
}

// The main window. Its handlers are spread over the subsystem folders (form1_<subsystem>.cpp);
// this file's companion form1.cpp holds the shell: start-up, resizing, page change, links, shutdown.
// Names the application for the desktop. No display name is set: the platform would append it to
// every window's title, and each window shows exactly its own caption.
void applyApplicationIdentity(QApplication& application);

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // `programPath` is the path of the running executable (the program directory follows from it);
    // `arguments` are the command-line arguments after it.
    TForm1(Desktop& desktop, const QString& programPath, const QStringList& arguments,
           QWidget* parent = nullptr);
    ~TForm1() override;

    // The designed window size, also the smallest: below it the pages would be cut off.
    static constexpr int DesignWidth = 580;
    static constexpr int DesignHeight = 556;

    // The window's shared state, for reading (its pages change it through their handlers).
    struct ShellFields {
        QString Home;               // program directory, always ending with a separator
        QString ZahlenFile;         // draw file name in Home
        QString Bezeichnungs_Datei; // current language file
        QString SoundName;          // sound for a winning row
        int LaufMax = 100000;       // attempt budget of the calculation
        bool sortieren = false;     // leaving a tip cell re-sorts and re-checks the tips
        QDate dfb;                  // end date of the statistics period
        QDate aktDatum;             // start date of the statistics period (and other uses)
        int Groesse = 0;            // window height at the last rescaling
        int Sprache = 0;            // the interface language, 0 German
    };
    // Fields of the hand-over, kept in the settings store.
    struct HandoverFields {
        int neuerSchein = 0;
        int Land = 1;
        int TippTop = 39;
        int TippLeft = 47;
    };
    const ShellFields& shellFields() const { return fields; }
    const MessageCatalogue& messages() const { return catalogue; }
    const CurrentDraw& currentDraw() const {
        return current;
    } // the draw shown and compared with the tip sheet
    const Statistik& lastStatistik() const { return statistik; } // rows per hit count of the last full check
    const Ticket& ticketChoice() const { return ticket; }
    void setTicketChoice(const Ticket& choice) { ticket = choice; } // the add-on games played with the ticket
    QTimer& animationTimer() { return statistics_->replayTimer(); }
    // Before the stored settings are read, leaving a tip cell neither sorts nor checks (see sortieren).
    void setSortingTips(bool on) { fields.sortieren = on; }

    TForm6& form6() { return *form6_; }
    // Runs a modal dialog and returns its result; tests replace it so that nothing blocks.
    void setDialogRunner(std::function<int(QDialog&)> runner) { runDialog_ = std::move(runner); }

    const StartMode& startMode() const { return startMode_; }
    bool startupDone() const { return startupDone_; }
    QString drawFilePath() const { return fields.Home + fields.ZahlenFile; }
    // The draws of the draw file, from the one store (read again only when the file changed).
    DrawStore::Draws loadDraws();

    // Copies the date pickers into aktDatum and dfb and returns the draw window of the settings.
    DrawWindow drawWindow(bool startInclusive);

    // Replaces the message catalogue (and its hidden memo).
    void setCatalogue(const QStringList& lines);

    QString statusPanelText(int panel) const;
    // `whole`, when given, is the text in words for the panel's hint and screen readers.
    void setStatusPanelText(int panel, const QString& text, const QString& whole = QString());
    // Opens a file or link with the desktop's program for it; when none opens it, says so and names it so
    // the user can open it by hand. False then.
    bool openForUser(const QString& fileOrUrl);
    // Shows in the status bar how many draw days the draw file lacks since `newest` (nothing when none).
    void showMissingDraws(const QDate& newest);

    // Runs one user action; a failing file operation ends it with its message shown to the user.
    bool runAction(const std::function<void()>& action);

    // Settings store (app/form1_settings.cpp): loaded at start-up, saved when the window closes.
    void loadSettings();
    bool saveSettings(); // false: not saved, and the user chose to close without saving
    static QString settingsNotSaved(const std::exception& error); // the words for a store that failed
    // Every value of the store as the window holds it now (controls, fields, and the values kept for
    // dialogs that are not built yet).
    ControlSettings controlValues() const;
    void applyControlValues(const ControlSettings& values);

    // Shell handlers.
    void FormShow();
    void FormResize();
    void PageControl1Change();
    void Schlieen1Click();
    void Dokumentationanzeigen1Click();
    void Label43Click();
    void Label52Click(const QString& caption);

    // Tip sheet (tips/form1_tips.cpp). Rows 1..14, positions 1..6. The model holds the numbers, the
    // locks and the ticket number with the undo history; the cells and row labels show and edit it.
    TipSheetModel& tipSheet() { return tipSheet_; }
    const TipSheetModel& tipSheet() const { return tipSheet_; }
    const QString& losNr() const { return tipSheet_.ticketNumber(); }
    // Shows the ticket number on the label "Losnummer" ("Scheinnummer?" when there is none).
    void showTicketNumber() { tipSheetView_->showTicketNumber(); }
    QLineEdit* tipCell(int row, int position) const;
    std::array<QString, TipSheet::Positions> rowCells(int row) const;
    void setRowCells(int row, const std::array<QString, TipSheet::Positions>& cells);
    bool isRowLocked(int row) const;
    QLabel* rowLabel(int row) const;
    QLabel* hitLabel(int row) const;
    QLabel* crossSumLabel(int row) const;
    void Edit1Exit();
    void Label30Click(int row);
    void TippEdit(int Anfang, int Ende);
    void SpeedButton11Click();
    void Loeschendertipp();
    void undoTips(); // "Bearbeiten" → "Rückgängig"
    void redoTips(); // "Bearbeiten" → "Wiederherstellen"

    // Tip files and tip text (tips/form1_tipfiles.cpp).
    SheetRows sheetRows() const;
    void SpeedButton15Click();                // save the tips as a tip file
    void SpeedButton16Click();                // load a tip file
    void Textladen(const QString& Dateiname); // throws IoError when the file cannot be read
    bool OnlineSpielClick();    // the hand-over tip file; false (after a message) when not written
    void BitBtn7Click();        // "Tipp.txt", opened for printing
    int superzahlDigit() const; // the Superzahl digit of the ticket for the hand-over

    // The search of the tips through the draw history (check/form1_search.cpp).
    void SpeedButton4Click();
    // The threshold question (title entry 4, prompt `promptEntry`, default "6"); nullopt after a message
    // when the answer is no integer.
    std::optional<int> askThreshold(int promptEntry);

    // The hand-over (handover/form1_handover.cpp).
    void OnlineTippClick();    // propose a ticket, show the submission dialog, hand over, keep the ticket
    bool SpeedButton12Click(); // fill and show the submission dialog, then hand over; true when handed over
    bool SpeedButton17Click(); // the hand-over by the dialog's way; true when it went out
    bool AutoWebScript();      // the click-script hand-over; true when the program was started
    void anpassenClick();      // the print-positioning window
    void chooseFontForPrint(); // "Schriftart": the print font
    void LosnummerClick();     // type the ticket number
    // The ticket number was typed or loaded from a tip file in this run: the dialog starts from it.
    bool ticketNumberChosenByUser() const;
    TForm5& form5() { return *form5_; }

    // Draw browser (draws/form1_browser.cpp).
    void SpeedButton6Click();
    void SpeedButton7Click();

    // Tip check (check/form1_check.cpp).
    void Zettelcheck(const std::array<QString, 6>& tip);
    void Komplettcheck();
    void SpeedButton5Click();
    // Once at the start: which stored draws are damaged. False when the draw file cannot be read (said).
    bool reportDamagedDraws();

    // Statistics (stats/form1_stats.cpp). The last chart shown on "Diagramm" is what the calculation reads.
    const ChartData& lastChart() const { return statistics_->lastChart(); }
    QString chart1Title() const;
    void SpeedButton2Click(); // frequency
    void Button5Click();      // overdue
    void SpeedButton9Click(); // cross sums
    void Button9Click();      // primes per draw
    void Button10Click();     // odd numbers per draw
    void Button11Click();     // even numbers per draw
    void Button6Click();      // numbers of the tip sheet
    void Button2Click();      // pairs
    void Button3Click();      // triples
    void Button4Click();      // quads
    void SpeedButton3Click(); // Superzahl frequency
    void SuperseltenClick();
    void Button8Click();            // Superzahl overdue
    void Verteilung(int ZahlPos);   // Super 6 digits, 1..6 or 7 for all
    void Verteilung77(int ZahlPos); // Spiel 77 digits, 1..7 or 8 for all
    const ChartData& lastDigitChart() const { return statistics_->lastDigitChart(); }
    void BitBtn20Click(); // start the animation
    void BitBtn21Click(); // stop the animation
    void Timer1Timer();

    // Update, entry and deletion of draws (draws/form1_update.cpp).
    void QuintoraClick();          // the update over HTTP, from the chosen draw source
    void ArchivImportierenClick(); // draws from an archive file
    void SpeedButton8Click();      // stops the update
    void BitBtn8Click();           // manual entry
    void BitBtn4Click();           // deletes the current draw
    bool updateRunning() const { return activity_.isRunning(ActivityState::Activity::Updating); }
    bool refuseWhileUpdating(); // true, with a message, while an update appends to the draw file
    void setUpdateControlsIdle(bool idle);
    // After draws were stored: the newest becomes the current draw, the checks run again.
    void showDrawsAfterUpdate(const QDate& newest);

    // Calculation (calc/form1_calc.cpp).
    void Label28Click();       // "Tipps &berechnen": starts the calculation, or stops a running one
    void SpeedButton13Click(); // lucky number
    // The lucky-number question; nullopt (after catalogue entry 34) when the answer is no integer.
    std::optional<quint32> askLuckyNumber();
    long long lastAttempts() const { return lastAttempts_; }

    // Interface languages (app/form1_language.cpp). Each menu item chooses its language: the design
    // texts first, then the language's files in "land" on top.
    static constexpr int KeepsItsTexts =
        InterfaceLanguages::KeepsItsTexts; // the tag of components whose texts no language changes
    void chooseLanguage(int index);        // Deutsch1Click (0) ... Polnisch1Click (8)
    void DateiLaden1Click(const QString& Dateiname, const QString& Sprache);
    void Export1Click();
    using LanguageExport = InterfaceLanguages::Export;
    LanguageExport exportLanguage();
    // Gives a window made after the choice of language (a dialog opened later) the language's texts.
    void applyLanguageTo(QWidget* window, const QString& owner);

    // Historical analyses (calc/form1_analysis.cpp). A click on the running one's button, or Escape,
    // stops it; while one runs the rest of the window takes no input.
    void BitBtn9Click();  // the parameter test, report "Test.txt"
    void BitBtn19Click(); // the draw study, report "Test.rtf"
    // What the window is busy with (calculation, update, analyses, search): its buttons follow it.
    ActivityState& activity() { return activity_; }
    // The calculation's rules and dates as the controls show them now.
    CalcSettings readCalcSettings() const;
    void stopAnalysis();

    // The statistic the animation re-runs (1 frequency, 2 cross sums, 3 overdue, 4 Superzahl
    // frequency, 5 Superzahl overdue, 0 none yet). Kept here, not in the button's tag: a component
    // with a tag keeps its texts in every language.
    int animationTag() const { return statistics_->replayTag(); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    ShellFields fields;
    HandoverFields handover;
    SeededRandom random; // the program's one random generator
    MessageCatalogue catalogue;
    CurrentDraw current;     // the draw shown and compared with the tip sheet
    CheckResult checkResult; // the last tip check
    Statistik statistik;     // rows per hit count of the last full check
    Ticket ticket;
    ControlSettings storedValues_; // the values loaded at start, for those without a control
    void connectShell();
    void setupTipSheet();
    void setupTipFiles();
    void setupSearch();
    void setupHandOver();
    int chooseSuperzahlDigit();
    std::unique_ptr<SecretStore> secrets_; // the desktop's keyring, for the portal password
    bool passwordInFileSaid_ = false;
    void prepareTicket();
    // The checked item of a radio group ("<group>Item<i>"), or -1.
    int radioIndex(const QString& group, int items) const;
    // The radio groups of the window ("RadioGroup1" .. "RadioGroup4"), each item with its index as id:
    // found once when the window is made.
    std::map<QString, QButtonGroup*> radioGroups_;
    QButtonGroup* radioGroup(const QString& name) const;
    bool openPortalLink(); // true when the link (or its page) was opened
    void updateScriptTemplate(const QString& templatePath);
    std::unique_ptr<TForm5> form5_;
    void setupBrowser();
    void setupStatistics();
    // The program's own texts (names, hints, headings) in the current language, per page.
    void showOwnTexts();
    void setupCalculation();
    void setupUpdate();
    void setupAnalysis();
    void setupLanguages();
    InterfaceLanguages::Windows liveLanguageWindows(); // those that live with the main window
    std::unique_ptr<InterfaceLanguages> languages_;    // the design texts and the chosen language's
    std::array<QAction*, 9> languageItems_{};          // the menu item of each language, by its index
    std::vector<std::pair<QString, QLineEdit*>> storedLineEdits() const; // setting name, its edit
    // Runs `work` with the analysis state set, its button as the stop button, the rest of the window
    // closed to input and Escape stopping it.
    void runAnalysis(ActivityState::Activity kind, QAbstractButton* button,
                     const std::function<void()>& work);
    ActivityState activity_;
    class Form1AnalysisHost;    // the window as the analyses see it (ui/form1_analysis.cpp)
    class Form1CalculationHost; // the window as the calculation sees it (ui/form1_calc.cpp)
    class Form1SearchHost;      // the window as the history search sees it (ui/form1_search.cpp)
    class Form1UpdateHost;      // the window as the update sees it (ui/form1_update.cpp)
    void showPerDrawStatistic(NumberKind kind);
    void showRunStatistic(RunLength length);
    void showDigitStatistic(DigitGame game, int position);
    // Reads the draws and shows the statistic on "Diagramm"; false when the draw file failed.
    bool showStatistic(int animationTag, bool startInclusive, const StatisticsPage::Statistic& statistic);
    void replay(int tag);
    void stepDraw(StepDirection direction);
    int rowOfCell(int cellNumber) const;
    TipSheetModel tipSheet_;
    std::unique_ptr<TipSheetView> tipSheetView_; // the sheet's cells and labels, showing tipSheet_
    std::unique_ptr<TForm6> form6_; // a window of its own, so names inside it never shadow the main window's
    std::function<int(QDialog&)> runDialog_;
    std::unique_ptr<CalcRulesView> rulesView_; // the calculation's rule controls
    long long lastAttempts_ = 0;
    bool rethrowIoErrors_ = false; // set while a caller handles file errors itself
    HttpClient http_;
    DrawStore drawStore_; // the draws of the draw file, for every page and dialog
    struct HistoryCache {
        DrawStore::Draws draws; // the draws the history was built from
        std::shared_ptr<const DrawHistory> history;
    } historyCache_;
    std::shared_ptr<const DrawHistory> drawHistory(); // reloaded when the draw file changed
    std::unique_ptr<DrawBrowserView> browser_;        // the current draw's texts and the step buttons
    std::unique_ptr<StatisticsPage> statistics_;      // the charts, what they showed last and the replay
    CatalogueTranslator translator_;

    std::unique_ptr<Ui::TForm1> ui;
    Desktop& desktop_;
    QString programPath_;
    ProgramPlaces places_; // Home and the read-only data
    StartMode startMode_;
    bool startupDone_ = false;
    bool keepStoredSettings_ = false; // a command-line start whose tip file could not be read
    QString settingsRefusal_;         // why the stored settings were not read, said once at the start
    // A start with a tip file to open: the sheet before and as the file left it.
    struct OpenedTipFile {
        TipSheetModel::State before, opened;
    };
    std::optional<OpenedTipFile> openedTipFile_;
    bool keepsStoredSheet() const;
    PageScaler scaler_;
    QSize lastScaledSize_;
    StatusPanel* statusPanel0_ = nullptr;
    StatusPanel* statusPanel1_ = nullptr;
    QLabel* missingDrawsLabel_ = nullptr; // "41 Ziehungstage fehlen", a link that starts the update
    QDate newestDraw_;                    // of the draw file, as last read
    QTimer missingDrawsClock_;            // a draw may take place while the window is open
};
