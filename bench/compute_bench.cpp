// One Compute press through the real main window, as a user makes it: seventeen ratings in the
// entry boxes, then a click on Compute. The window runs on the offscreen platform, so no display
// is needed, and message boxes go to a double that returns at once, so nothing can block.
//
// Only the click is timed. Before each one the window is cleared, the ratings are entered again
// and pending painting is done, so every timed press does the whole job of a first press: every
// entry checked, every result written, and the results panel brought up in place of the
// instructions. The figure is the median over repetitions of the mean press time; the CPU column
// counts the untimed refilling too, so only the Time column is the press.
#include "platform/messagebox.h"
#include "scoring/scorecard.h"
#include "ui/main/frmmain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace {

class SilentMessageBox final : public platform::MessageBox {
public:
    void showMessage(QWidget*, const QString&) override {}
};

// Total 42: under the cut-off, so the warning colour is set too.
constexpr std::array<const char*, scoring::kItemCount> kRatings{
    "3", "1", "4", "1", "5", "2", "2", "3", "1", "4", "2", "1", "3", "2", "5", "1", "2"};

void BM_ComputePress(benchmark::State& state)
{
    SilentMessageBox silent;
    const platform::Seam<platform::MessageBox>::Replacement silentInPlace(silent);

    frmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the main window was never exposed");
        return;
    }
    std::array<QComboBox*, scoring::kItemCount> boxes{};
    for (int item = 1; item <= scoring::kItemCount; ++item)
        boxes[static_cast<std::size_t>(item - 1)] =
            window.findChild<QComboBox*>(QStringLiteral("Combo%1").arg(item));
    auto* compute = window.findChild<QPushButton*>(QStringLiteral("cmdCompute"));
    auto* total = window.findChild<QLineEdit*>(QStringLiteral("txtTotal"));

    for (auto _ : state) {
        window.cmdNew_Click();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setEditText(QString::fromLatin1(kRatings[i]));
        QCoreApplication::processEvents();

        const auto pressed = std::chrono::steady_clock::now();
        QTest::mouseClick(compute, Qt::LeftButton);
        const auto done = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(done - pressed).count());
    }

    // A refused rating would have timed a message instead of the scoring.
    if (total->text() != QStringLiteral("42"))
        state.SkipWithError("Compute did not write the expected total");
}
BENCHMARK(BM_ComputePress)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.05)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The press is measured without a display, whatever the shell has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
