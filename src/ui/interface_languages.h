#pragma once

#include "core/language_files.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QButtonGroup;
class QWidget;

// The interface languages of the windows: the design texts every choice starts from, and the texts a
// language's files give (the component list "bezeich.txt" with its translation, the radio items
// "Radio<n>.txt"). Windows are named by their owner ("Form1", "Form3" …); a component is matched by
// owner and name. The message catalogue of the language is handed back to the window, which owns it.
class InterfaceLanguages {
public:
    using Windows = std::vector<std::pair<QString, QWidget*>>;
    // The property of components whose texts no language changes, and its value.
    static constexpr const char* TagProperty = "tag";
    static constexpr int KeepsItsTexts = 8;
    static void keepTexts(QWidget* widget);

    // `liveWindows` are the windows that live with the main window; `madeOnDemand` makes those built
    // only when used (for the walk over every window, in creation order). `radioGroups` are the four
    // radio groups whose items the files "Radio<n>.txt" give.
    InterfaceLanguages(std::function<Windows()> liveWindows,
                       std::function<std::pair<Windows, std::shared_ptr<void>>()> everyWindow,
                       std::array<QButtonGroup*, 4> radioGroups);
    ~InterfaceLanguages();

    // Remembers the design texts of the live windows; once, when they are built.
    void rememberDesignTexts();
    // Back to the design texts, before a language is loaded.
    void reset();
    // Loads the component list `componentList` with its translation for `code` (".en" …) and shows it in
    // the live windows; then the radio items and the message catalogue of the language in `home`.
    // Returns the catalogue lines when the language has them.
    std::optional<QStringList> load(const QString& home, const QString& componentList, const QString& code);
    // Gives a window made after the choice of language the language's texts.
    void applyTo(QWidget* window, const QString& owner);

    struct Export {
        QStringList componentList; // the lines of "bezeich.txt"
        QStringList translation;   // caption and hint per record, as in the ".trans" file
    };
    // The component list of every window's design texts as they stand now.
    Export exportTexts() const;

private:
    struct DesignText {
        QString caption, hint;
        int charSet = 0;
    };
    void applyTexts(QWidget* window, const QString& owner);
    void showRadioItems();

    std::function<Windows()> liveWindows_;
    std::function<std::pair<Windows, std::shared_ptr<void>>()> everyWindow_;
    std::array<QButtonGroup*, 4> radioGroups_;
    std::map<QString, DesignText> designTexts_;                  // "Owner/Name" -> the design's texts
    std::map<QString, Languages::ComponentTexts> languageTexts_; // what the chosen language gives
    std::vector<QStringList> designRadioItems_, languageRadioItems_;
};
