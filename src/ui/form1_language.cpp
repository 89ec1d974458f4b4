// The interface languages of the main window: the menu, the choice, the export.
#include "core/language_files.h"
#include "platform/safe_file.h"
#include "platform/text_file.h"
#include "ui/accessible_names.h"
#include "ui/date_field.h"
#include "ui/desktop.h"
#include "ui/form1.h"
#include "ui/interface_languages.h"
#include "ui/tform3.h"
#include "ui/tform5.h"
#include "ui/tform6.h"
#include "ui/tform8.h"
#include "ui/tqcsform.h"
#include "ui_form1.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QStringEncoder>

namespace {
const char* const RadioGroups[] = {"RadioGroup1", "RadioGroup2", "RadioGroup3", "RadioGroup4"};
} // namespace

InterfaceLanguages::Windows TForm1::liveLanguageWindows() {
    return {{QStringLiteral("Form1"), this},
            {QStringLiteral("Form5"), form5_.get()},
            {QStringLiteral("Form6"), form6_.get()}};
}

void TForm1::setupLanguages() {
    // The texts the program itself sets keep them in every language: the tip cells, the tip sheet's
    // hit and cross-sum labels, and the labels that show the current draw or the ticket number.
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        for (int position = 1; position <= TipSheet::Positions; ++position)
            InterfaceLanguages::keepTexts(tipCell(row, position));
        InterfaceLanguages::keepTexts(hitLabel(row));
        InterfaceLanguages::keepTexts(crossSumLabel(row));
    }
    std::vector<QWidget*> ownLabels = browser_->labels();
    ownLabels.insert(ownLabels.end(), {ui->Losnummer, ui->AblaufStand});
    for (QWidget* label : ownLabels)
        InterfaceLanguages::keepTexts(label);

    auto* group = new QActionGroup(this);
    for (const Languages::Language& language : Languages::all()) {
        auto* item = findChild<QAction*>(QString::fromLatin1(language.menuItem));
        languageItems_[std::size_t(language.index)] = item;
        item->setCheckable(true);
        item->setChecked(language.index == 0);
        group->addAction(item);
        const int index = language.index;
        connect(item, &QAction::triggered, this, [this, index] { chooseLanguage(index); });
    }
    connect(ui->Export1, &QAction::triggered, this, [this] { Export1Click(); });

    // Every window in its creation order; those made only when used are made for the walk and live
    // as long as the walk needs them.
    const auto everyWindow = [this] {
        struct Made {
            TForm3 form3{nullptr};
            TForm8 form8{nullptr};
            TQCSForm qcsForm{nullptr};
        };
        auto made = std::make_shared<Made>();
        InterfaceLanguages::Windows windows = {
            {QStringLiteral("Form1"), this},         {QStringLiteral("Form5"), form5_.get()},
            {QStringLiteral("Form3"), &made->form3}, {QStringLiteral("Form6"), form6_.get()},
            {QStringLiteral("Form8"), &made->form8}, {QStringLiteral("QCSForm"), &made->qcsForm}};
        return std::pair(windows, std::shared_ptr<void>(made));
    };
    std::array<QButtonGroup*, 4> radioGroups{};
    for (std::size_t i = 0; i < radioGroups.size(); ++i)
        radioGroups[i] = radioGroup(QString::fromLatin1(RadioGroups[i]));
    languages_ = std::make_unique<InterfaceLanguages>([this] { return liveLanguageWindows(); }, everyWindow,
                                                      radioGroups);
    languages_->rememberDesignTexts();
}

void TForm1::chooseLanguage(int index) {
    const std::optional<Languages::Language> language = Languages::byIndex(index);
    if (!language)
        return; // an index outside 0 to 8 leaves the design texts
    languages_->reset();
    setCatalogue(MessageCatalogue::designTexts());
    DateiLaden1Click(Languages::path(fields.Home, Languages::ComponentListName),
                     QString::fromLatin1(language->code));
    fields.Sprache = index;
    languageItems_[std::size_t(index)]->setChecked(true);
    // The texts the program composed from the catalogue follow the new catalogue; the undo items
    // start again from their captions in the new language.
    tipSheetView_->showCatalogueTexts();
    for (DateField* field : findChildren<DateField*>())
        field->setRefusalHint(catalogue.text(68));
    showOwnTexts();
    for (const auto& [owner, window] : liveLanguageWindows())
        renameControls(window); // descriptions taken from the own hints, in the new language
    scaler_.fitTexts();         // the new captions at the current scale
    Komplettcheck();
}

void TForm1::DateiLaden1Click(const QString& Dateiname, const QString& Sprache) {
    if (const std::optional<QStringList> lines = languages_->load(fields.Home, Dateiname, Sprache))
        setCatalogue(Languages::catalogueFrom(*lines, MessageCatalogue::designTexts()));
}

void TForm1::applyLanguageTo(QWidget* window, const QString& owner) {
    languages_->applyTo(window, owner);
}

TForm1::LanguageExport TForm1::exportLanguage() {
    return languages_->exportTexts();
}

void TForm1::Export1Click() {
    const QString fileName =
        desktop_.saveFileName(QString(), fields.Home, QStringLiteral("*.txt"), QStringLiteral("txt"));
    if (fileName.isEmpty())
        return;
    const LanguageExport exported = exportLanguage();
    runAction([&] {
        TextFile::writeKeepingEveryCharacter(fileName, exported.componentList);
        // The translators' copy: caption and hint of each record, UTF-16 little-endian with a byte-order
        // mark.
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QByteArray data;
        for (const QString& line : exported.translation)
            data += utf16.encode(line + QStringLiteral("\r\n"));
        SafeFile::replace(fileName + QStringLiteral(".trans"), data);
    });
}
