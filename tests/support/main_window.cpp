#include "support/main_window.h"

#include "draws/draw_file.h"
#include "platform/clock.h"

MainWindow::MainWindow(const QDate& today, const std::optional<std::vector<DrawRecord>>& draws) {
    Clock::setToday(today);
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (draws) {
        DrawFile file(drawPath());
        file.create();
        for (const DrawRecord& record : *draws)
            file.write(record);
        file.close();
    }
    form = std::make_unique<TForm1>(desktop, dir.filePath("quintora"), QStringList{});
    form->show();
}

MainWindow::~MainWindow() {
    Clock::setToday(QDate());
}
