// The development site's start-up (its sample data loaded and the server listening) with the
// shipped data and with 10,000 and 100,000 listings in the directory, spread over every
// sub-category in proportion or added to the largest one.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "../../tests/support/app/scaledSampleData.h"
#include "DevSite.h"
#include "SampleData.h"

namespace {

void BM_DevSiteStartUp(benchmark::State& state) {
    const int listings = int(state.range(0));
    const auto growth = state.range(1) == 0 ? cvl::test::Growth::everySubCategory
                                            : cvl::test::Growth::largestSubCategory;
    QTemporaryDir scaled;
    QString dir = QStringLiteral(CVL_DEVSITE_DATA_DIR);
    if (listings > 0) {
        if (!scaled.isValid() || !cvl::test::writeScaledSampleData(dir, scaled.path(), listings, growth)) {
            state.SkipWithError("cannot write the data");
            return;
        }
        dir = scaled.path();
    }
    std::size_t loaded = 0, tried = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        cvl::devsite::DevSite site(dir);
        if (site.listen(0) == 0) {
            state.SkipWithError("the site did not listen");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        loaded = site.data().listingCount();
        tried = site.data().namesTried();
    }
    state.counters["listings"] = double(loaded);
    state.counters["namesTried"] = double(tried);
}
BENCHMARK(BM_DevSiteStartUp)
    ->ArgNames({"listings", "inLargest"})
    ->Args({0, 0})  // the shipped data
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QCoreApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
