// main() of the benchmarks that draw through Qt: one QApplication for the
// whole run, on the offscreen platform unless another one is set; what the
// benchmarks set up once is destroyed before it.

#include "QtBenchMain.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& Aufraeumarbeiten()
{
    static std::vector<std::function<void()>> arbeiten;
    return arbeiten;
}

} // namespace

void NachDenMessungen(std::function<void()> f)
{
    Aufraeumarbeiten().push_back(std::move(f));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& arbeiten = Aufraeumarbeiten();
    while (!arbeiten.empty()) {
        const std::function<void()> f = std::move(arbeiten.back());
        arbeiten.pop_back();
        f();
    }
    return 0;
}
