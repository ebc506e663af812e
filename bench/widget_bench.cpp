// A key release in edKm2 through the real window, until every other field of the area page
// holds its new text and the window has repainted, beside the same widgets given the same
// texts by plain setText calls and the same repaint: the toolkit's floor.
#include "app/main_window.h"
#include "app/page_control.h"
#include "app/quiet_banner.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int kAreaTab = 2;

struct AreaWindow {
    AreaWindow() : window(std::make_unique<hdb::QuietBanner>()) {
        window.show();
        window.pageControl()->setCurrentIndex(kAreaTab);
        fields = window.fieldsOfPage(kAreaTab);
        for (QLineEdit* field : fields)
            if (field->objectName() == "edKm2")
                sender = field;
        sender->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // What the fields show after `typed` in the sender, by the program itself.
    std::vector<QString> textsAfter(const QString& typed) {
        releaseKeyWith(typed);
        std::vector<QString> texts;
        for (QLineEdit* field : fields)
            texts.push_back(field->text());
        return texts;
    }
    void releaseKeyWith(const QString& typed) {
        sender->setText(typed);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, typed.right(1));
        QApplication::sendEvent(sender, &release);
    }

    hdb::MainWindow window;
    std::vector<QLineEdit*> fields;
    QLineEdit* sender = nullptr;
};

const std::array<QString, 2> kTyped{QStringLiteral("1"), QStringLiteral("2")};

void BM_KeyReleaseArea(benchmark::State& state) {
    AreaWindow area;
    int i = 0;
    for (auto _ : state) {
        area.releaseKeyWith(kTyped[i ^= 1]);
        area.window.repaint();
    }
}
BENCHMARK(BM_KeyReleaseArea)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_KeyReleaseArea_setText(benchmark::State& state) {
    AreaWindow area;
    const std::array<std::vector<QString>, 2> texts{area.textsAfter(kTyped[0]),
                                                    area.textsAfter(kTyped[1])};
    int i = 0;
    for (auto _ : state) {
        i ^= 1;
        for (std::size_t f = 0; f < area.fields.size(); ++f)
            area.fields[f]->setText(texts[i][f]);
        area.window.repaint();
    }
}
BENCHMARK(BM_KeyReleaseArea_setText)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
