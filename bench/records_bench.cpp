// Making and filling records: records per second, and bytes allocated per record, counted by
// replacing the global allocation functions.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "valueObjects/AdServiseGetAll.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"

// The replaced allocation functions pair malloc with free themselves.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<std::size_t> allocatedBytes{0};
std::atomic<std::size_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kRecords = 100000;

// Typical gateway texts: short enough to be typical, long enough not to fit in place.
const std::string kDescription = "Full-service marina with boat rentals, bait and fuel dock";
const std::string kAddress = "1200 Shoreline Drive";

void fillListing(cvl::LesitingReturn& r, int i) {
    r.long_description1(kDescription);
    r.phone("555 0142");
    r.zip_code("04011");
    r.status("A");
    r.description1("Boat rentals");
    r.category_id(7);
    r.thumb_id(1000 + i);
    r.type("jpg");
    r.image_id(2000 + i);
    r.url("http://cindervale.example/marina");
    r.promotion_id(0);
    r.hours_work(9);
    r.id(i);
    r.title("Cindervale Marina");
    r.level(10);
    r.listing_id(i);
    r.locations(1);
    r.address(kAddress);
    r.prefix("listing_");
    r.longitude(-70.25);
    r.latitude(43.9);
    r.location_1(3);
}

// The values the answer conversion would hand over, one per property, in declared order.
std::vector<cvl::Value> listingValues() {
    cvl::LesitingReturn sample;
    fillListing(sample, 1);
    std::vector<cvl::Value> values;
    for (std::size_t i = 0; i < sample.properties().size(); ++i) values.push_back(sample.readProperty(i));
    return values;
}

std::vector<cvl::Value> categoryValues() {
    std::vector<cvl::Value> values;
    for (const auto& p : cvl::ListingCategory().properties())
        values.push_back(p.kind == cvl::PropertyKind::Int ? cvl::Value(std::int32_t(4))
                                                          : cvl::Value(std::string("Marinas & boat rentals")));
    return values;
}

template <class Make>
void run(benchmark::State& state, Make make) {
    std::vector<cvl::RecordPtr> records;
    records.reserve(kRecords);
    std::size_t bytes = 0, count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        records.clear();
        const std::size_t before = allocatedBytes.load(), beforeCount = allocations.load();
        state.ResumeTiming();
        for (int i = 0; i < kRecords; ++i) records.push_back(make(i));
        state.PauseTiming();
        bytes = allocatedBytes.load() - before;
        count = allocations.load() - beforeCount;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["bytes_per_record"] = double(bytes) / kRecords;
    state.counters["allocs_per_record"] = double(count) / kRecords;
    state.counters["records_per_second"] =
        benchmark::Counter(double(kRecords), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LesitingReturn_Empty(benchmark::State& state) {
    run(state, [](int) -> cvl::RecordPtr { return std::make_shared<cvl::LesitingReturn>(); });
}

void BM_LesitingReturn_FillBySetters(benchmark::State& state) {
    run(state, [](int i) -> cvl::RecordPtr {
        auto r = std::make_shared<cvl::LesitingReturn>();
        fillListing(*r, i);
        return r;
    });
}

void BM_LesitingReturn_FillByIndex(benchmark::State& state) {
    const auto values = listingValues();
    run(state, [&](int) -> cvl::RecordPtr {
        cvl::RecordPtr r = cvl::LesitingReturn::recordType().create();
        for (std::size_t p = 0; p < values.size(); ++p) r->writeProperty(p, values[p]);
        return r;
    });
}

void BM_ListingCategory_FillBySetters(benchmark::State& state) {
    run(state, [](int i) -> cvl::RecordPtr {
        auto c = std::make_shared<cvl::ListingCategory>();
        c->id(i);
        c->root_id(i / 10);
        c->title1("Marinas & boat rentals");
        c->friendly_url1("marinas-boat-rentals");
        c->content1("Marinas & boat rentals");
        c->active_listing(1);
        return c;
    });
}

void BM_ListingCategory_FillByIndex(benchmark::State& state) {
    const auto values = categoryValues();
    run(state, [&](int) -> cvl::RecordPtr {
        cvl::RecordPtr r = cvl::ListingCategory::recordType().create();
        for (std::size_t p = 0; p < values.size(); ++p) r->writeProperty(p, values[p]);
        return r;
    });
}

void BM_AdServiseGetAll_FillByIndex(benchmark::State& state) {
    std::vector<cvl::Value> values;
    for (const auto& p : cvl::AdServiseGetAll().properties())
        values.push_back(p.kind == cvl::PropertyKind::String ? cvl::Value(std::string("Sponsored"))
                         : p.kind == cvl::PropertyKind::Int  ? cvl::Value(std::int32_t(3))
                                                             : cvl::Value(12.5));
    run(state, [&](int) -> cvl::RecordPtr {
        cvl::RecordPtr r = cvl::AdServiseGetAll::recordType().create();
        for (std::size_t p = 0; p < values.size(); ++p) r->writeProperty(p, values[p]);
        return r;
    });
}

void BM_PropertyIndexByName(benchmark::State& state) {
    cvl::LesitingReturn r;
    const auto props = r.properties();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r.propertyIndex(props[i].name));
        i = (i + 1) % props.size();
    }
}

}  // namespace

BENCHMARK(BM_LesitingReturn_Empty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LesitingReturn_FillBySetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LesitingReturn_FillByIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingCategory_FillBySetters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingCategory_FillByIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdServiseGetAll_FillByIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropertyIndexByName);
BENCHMARK_MAIN();
