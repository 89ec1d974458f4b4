// Draw update, manual entry and deletion: handlers of the main window.
#include "core/control_settings.h"
#include "core/formats.h"
#include "draws/archive_import.h"
#include "draws/archive_update.h"
#include "draws/draw_file.h"
#include "draws/draw_update.h"
#include "draws/manual_entry.h"
#include "platform/clock.h"
#include "platform/io_error.h"
#include "platform/own_text.h"
#include "ui/desktop.h"
#include "ui/form1.h"
#include "ui/tform3.h"
#include "ui_form1.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// The window as the update sees it.
class TForm1::Form1UpdateHost : public UpdateHost {
public:
    Form1UpdateHost(TForm1& form, Ui::TForm1& ui, Desktop& desktop, HttpClient& http)
        : form_(form), ui_(ui), desktop_(desktop), http_(http) {}

    HttpClient::Response get(const QUrl& url, const HttpClient::Options& options) override {
        return http_.get(url, options); // the window keeps handling input meanwhile
    }
    bool stopRequested() override {
        QCoreApplication::processEvents();
        return form_.activity().stopRequested(ActivityState::Activity::Updating);
    }
    void status(int panel, const QString& text) override { form_.setStatusPanelText(panel, text); }
    void showMessage(const QString& text) override { desktop_.showMessage(text); }
    void requesting(const QDate& date) override { ui_.DateTimePicker1->setDate(date); }
    void stored(const ParsedResult& result) override {
        form_.fields.aktDatum = result.record.date();
        form_.browser_->showStored(
            {result.super6Digits, result.spiel77Digits, result.drawLine, result.crossSum});
    }
    void requested(const QDate&, const HttpClient::Response&, int) override {}

private:
    TForm1& form_;
    Ui::TForm1& ui_;
    Desktop& desktop_;
    HttpClient& http_;
};

namespace {

// How a run of "Aktualisieren" ended, whichever the source.
struct UpdateRun {
    // Until the run ends normally: a failing draw file ends it with its own message.
    QString summary =
        OwnText::tr("Aktualisierung abgebrochen: die Datei der Ziehungen konnte nicht bearbeitet werden.");
    bool failed = true;
    bool requestFailed = false;
    QDate newest; // the newest draw stored by an archive update, to be shown
};

UpdateRun updateFromArchive(Ui::TForm1& ui, const QString& drawPath, UpdateHost& host) {
    ArchiveUpdateSettings settings;
    settings.url = ui.ArchiveUrl->text();
    settings.proxyHost = ui.ProxyHostEdit->text();
    settings.proxyPort = ui.ProxyPortEdit->text();
    const ArchiveUpdateResult result = runArchiveUpdate(drawPath, settings, host);
    return {archiveUpdateSummary(result), result.failed, result.failed,
            result.import.added + result.import.filled > 0 ? result.import.newest : QDate()};
}

UpdateRun updateFromServer(Ui::TForm1& ui, const QString& drawPath, UpdateHost& host) {
    UpdateSettings settings;
    settings.server = ui.UpdateServer->text();
    settings.proxyHost = ui.ProxyHostEdit->text();
    settings.proxyPort = ui.ProxyPortEdit->text();
    settings.start = ui.DateTimePicker1->date();
    settings.today = Clock::today();
    const UpdateResult result = runDrawUpdate(drawPath, settings, host);
    ui.DateTimePicker1->setDate(result.lastDate);
    return {updateSummary(result), result.failed, result.requestFailed, QDate()};
}

} // namespace

void TForm1::setupUpdate() {
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { QuintoraClick(); });
    connect(ui->SpeedButton10, &QToolButton::clicked, this, [this] { QuintoraClick(); });
    connect(ui->Aktualisieren1, &QAction::triggered, this, [this] { QuintoraClick(); });
    connect(ui->ArchivImportieren, &QPushButton::clicked, this, [this] { ArchivImportierenClick(); });
    connect(ui->Archivimportieren1, &QAction::triggered, this, [this] { ArchivImportierenClick(); });
    connect(ui->SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    // While an update runs, its stop button shows (until a stop is asked) and nothing else may write
    // the draw file.
    connect(&activity_, &ActivityState::changed, this, [this] {
        const bool updating = activity_.isRunning(ActivityState::Activity::Updating);
        ui->SpeedButton8->setVisible(updating && !activity_.stopRequested(ActivityState::Activity::Updating));
        setUpdateControlsIdle(!updating);
    });
    connect(ui->BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
    connect(ui->BitBtn6, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
}

void TForm1::SpeedButton8Click() {
    activity_.requestStop(ActivityState::Activity::Updating);
}

void TForm1::setUpdateControlsIdle(bool idle) {
    // While an update runs, neither a second update nor an entry or deletion may start.
    for (QWidget* control : {static_cast<QWidget*>(ui->BitBtn1), static_cast<QWidget*>(ui->SpeedButton10),
                             static_cast<QWidget*>(ui->BitBtn8), static_cast<QWidget*>(ui->BitBtn6),
                             static_cast<QWidget*>(ui->ArchivImportieren)})
        control->setEnabled(idle);
    ui->Archivimportieren1->setEnabled(idle);
}

void TForm1::QuintoraClick() {
    // The update appends to the open draw file: nothing may rewrite it meanwhile (the controls follow
    // the activity).
    if (!activity_.begin(ActivityState::Activity::Updating))
        return;

    const bool fromArchive = ui->Ziehungsquelle->currentIndex() == ControlSettings::DrawSourceArchive;
    Form1UpdateHost host(*this, *ui, desktop_, http_);
    UpdateRun run;
    runAction([&] {
        run = fromArchive ? updateFromArchive(*ui, drawFilePath(), host)
                          : updateFromServer(*ui, drawFilePath(), host);
    });

    activity_.end(ActivityState::Activity::Updating);
    drawStore_.fileWritten();         // whatever the run stored
    setStatusPanelText(0, QString()); // "Loading", "Received …": the summary replaces them
    if (run.newest.isValid()) {
        showDrawsAfterUpdate(run.newest);
    } else {
        browser_->copyLineToTipSheet();
        SpeedButton5Click();
        if (!run.failed)
            Komplettcheck();
    }
    // The run ends with words: what it stored, or what went wrong and where to look.
    setStatusPanelText(1, run.summary.section(QLatin1Char('\n'), 0, 0));
    if (run.requestFailed)
        desktop_.showMessage(
            run.summary + QStringLiteral("\n\n") +
            (fromArchive ? OwnText::tr("Prüfen Sie die Archiv-Adresse (%1) und den Proxy unter "
                                       "\"Internet-Optionen\".")
                               .arg(ui->ArchiveUrl->text())
                         : OwnText::tr("Prüfen Sie die Adresse des Update-Servers (%1) und den Proxy "
                                       "unter \"Internet-Optionen\".")
                               .arg(ui->UpdateServer->text())));
    else if (fromArchive && run.summary.contains(QLatin1Char('\n')))
        desktop_.showMessage(run.summary); // the refused records, each named
}

void TForm1::showDrawsAfterUpdate(const QDate& newest) {
    ui->DateTimePicker1->setDate(newest);
    SpeedButton5Click(); // shows the draw and runs the full check
}

void TForm1::ArchivImportierenClick() {
    if (refuseWhileUpdating())
        return;
    const QString path = desktop_.openFileName(catalogue.text(73), fields.Home,
                                               OwnText::tr("Archiv (*.json *.csv *.txt);;Alle Dateien (*)"));
    if (path.isEmpty())
        return; // cancelled: nothing happens
    Archive::ImportResult result;
    bool done = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    runAction([&] {
        result = Archive::merge(drawFilePath(), Archive::parse(Archive::readFile(path), path));
        done = true;
        drawStore_.fileWritten();
    });
    QApplication::restoreOverrideCursor();
    if (!done)
        return;
    const QString summary = Archive::summary(result, 20);
    setStatusPanelText(1, summary.section(QLatin1Char('\n'), 0, 0));
    if (result.added + result.filled > 0)
        showDrawsAfterUpdate(result.newest);
    desktop_.showMessage(summary);
}

bool TForm1::refuseWhileUpdating() {
    if (!updateRunning())
        return false;
    desktop_.showMessage(UpdateRunningMessage);
    return true;
}

void TForm1::BitBtn8Click() {
    if (refuseWhileUpdating())
        return;
    bool prefilledOk = false;
    QDate stored;
    runAction([this, &prefilledOk, &stored] {
        const DrawRecord prefilled = prefillDraw(*loadDraws(), drawFilePath(), ui->DateTimePicker1->date());
        fields.aktDatum = prefilled.date();
        prefilledOk = true;
        TForm3 dialog; // a window of its own: its control names never shadow the main window's
        dialog.setWindowModality(Qt::ApplicationModal);
        applyLanguageTo(&dialog, QStringLiteral("Form3"));
        dialog.setDateRefusalHint(catalogue.text(68));
        dialog.setDraw(prefilled);
        dialog.showProblem = [this](const QString& problem) { desktop_.showMessage(problem); };
        // A refused entry goes back to the dialog with everything typed.
        std::optional<DrawRecord> entered;
        while (!entered) {
            if (runDialog_(dialog) != QDialog::Accepted)
                return;
            if (const std::optional<QString> problem = dialog.entryProblem()) {
                desktop_.showMessage(*problem);
                continue;
            }
            QString unused;
            const std::optional<DrawRecord> candidate = dialog.enteredDraw(&unused);
            // A draw already stored for that day is replaced only when the user says so.
            if (const std::optional<DrawRecord> stored = drawReplacedBy(*loadDraws(), *candidate);
                stored &&
                !desktop_.askYesNo(catalogue.text(70) + QStringLiteral("\n\n") + drawDescription(*stored) +
                                       QStringLiteral("\n→ ") + drawDescription(*candidate),
                                   catalogue.text(71)))
                continue;
            entered = candidate;
        }
        storeEnteredDraw(drawFilePath(), *entered);
        drawStore_.fileWritten();
        stored = entered->date();
    });
    if (!prefilledOk)
        return; // without a draw to start from the entry ends with the message alone
    // The window shows the draw entered.
    ui->DateTimePicker1->setDate(stored.isValid() ? stored : fields.aktDatum);
    SpeedButton5Click();
    if (stored.isValid())
        setStatusPanelText(1, OwnText::tr("Ziehung vom %1 gespeichert.").arg(Formats::date(stored)));
}

void TForm1::BitBtn4Click() {
    if (refuseWhileUpdating())
        return;
    // Nothing brings a deleted draw back: the user confirms, No being the default.
    if (!desktop_.askYesNo(OwnText::tr("Soll die Ziehung vom %1 (%2) aus der Datenbank gelöscht werden? "
                                       "Das kann nicht rückgängig gemacht werden.")
                               .arg(Formats::drawDate(current.Datum1), Formats::date(current.Datum1)),
                           OwnText::tr("Ziehung löschen")))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QDate date = current.Datum1;
    const bool deleted = runAction([this, &date] {
        deleteDraws(drawFilePath(), date);
        drawStore_.fileWritten();
    });
    QApplication::restoreOverrideCursor();
    if (deleted) {
        SpeedButton5Click();
        setStatusPanelText(1, OwnText::tr("Ziehung vom %1 gelöscht.").arg(Formats::date(date)));
    }
}
