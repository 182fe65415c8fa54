// The listing results reply of the development site, as its gateway answers getListingByID:
// the 30 listings of its largest sub-category, and 10,000 listings of one sub-category (the
// same sample data with that sub-category's count raised). For each reply, in one run:
//   decode_convert_ratio   decoding plus converting into LesitingReturn records, as the gateway
//                          client does it (the decoded answer given up to the conversion),
//                          against decoding alone, timed in every iteration side by side, each
//                          with freeing what it made (the tree; the tree and the records);
//   keeping_tree_ratio     the same with a conversion that leaves the decoded tree as it is;
//   records_kept_ratio     the first, with the records kept (not freed), as the app keeps them;
//   tree_bytes_ratio       the bytes the decoded value tree holds, against the reply's bytes.
// Allocation is counted by replacing the global allocation functions; the tree's bytes are
// those still held once the decoder has returned.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>

#include "DevSite.h"
#include "Gateway.h"
#include "SampleData.h"
#include "platform/remoting/AnswerConversion.h"
#include "platform/remoting/amf/Amf.h"
#include "valueObjects/LesitingReturn.h"

// The replaced allocation functions pair malloc with free themselves.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Plain counters: the benchmarks run on one thread, and an atomic would slow every allocation.
std::int64_t liveBytes = 0;
std::int64_t allocationCount = 0;
constexpr std::size_t kHeader = alignof(std::max_align_t);
}  // namespace

void* operator new(std::size_t size) {
    auto* p = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!p) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(p) = size;
    liveBytes += std::int64_t(size);
    ++allocationCount;
    return p + kHeader;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    auto* base = static_cast<unsigned char*>(p) - kHeader;
    liveBytes -= std::int64_t(*reinterpret_cast<std::size_t*>(base));
    std::free(base);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

using namespace cvl;

namespace {

constexpr int kSubCategory = 112;  // Family Dining, the largest sub-category of the sample data

struct Reply {
    std::vector<std::uint8_t> bytes;
    std::size_t listings = 0;
};

// The gateway's answer to getListingByID(kSubCategory), as the site sends it.
Reply askListings(devsite::SampleData& data) {
    devsite::Gateway gateway(data);
    const auto request = amf::encodeRequest("ListingService1.getListingByID", "/1", {Value(kSubCategory)});
    std::vector<devsite::Gateway::Call> calls;
    const auto answer =
        gateway.answer(QByteArray(reinterpret_cast<const char*>(request.data()), qsizetype(request.size())), calls);
    if (!answer || calls.size() != 1 || calls[0].fault) throw std::runtime_error("the gateway did not answer");
    Reply reply;
    reply.bytes.assign(answer->begin(), answer->end());
    const amf::Packet packet = amf::decodePacket(reply.bytes);
    reply.listings = (*packet.messages.at(0).body.get<ListPtr>())->items.size();
    return reply;
}

const Reply& reply30() {
    static const Reply reply = [] {
        devsite::SampleData data(QStringLiteral(CVL_DEVSITE_DATA_DIR));
        return askListings(data);
    }();
    return reply;
}

// The sample data with the sub-category's count raised to 10,000.
const Reply& reply10000() {
    static const Reply reply = [] {
        QTemporaryDir dir;
        const QString source = QStringLiteral(CVL_DEVSITE_DATA_DIR);
        QFile::copy(source + "/sponsors.json", dir.filePath("sponsors.json"));
        QFile in(source + "/directory.json");
        if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read directory.json");
        QJsonObject root = QJsonDocument::fromJson(in.readAll()).object();
        QJsonArray tops = root.value("categories").toArray();
        for (auto topRef : tops) {
            QJsonObject top = topRef.toObject();
            QJsonArray subs = top.value("subcategories").toArray();
            for (auto subRef : subs) {
                QJsonObject sub = subRef.toObject();
                if (sub.value("id").toInt() == kSubCategory) sub.insert("count", 10000);
                subRef = sub;
            }
            top.insert("subcategories", subs);
            topRef = top;
        }
        root.insert("categories", tops);
        QFile out(dir.filePath("directory.json"));
        if (!out.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write directory.json");
        out.write(QJsonDocument(root).toJson());
        out.close();
        devsite::SampleData data(dir.path());
        return askListings(data);
    }();
    return reply;
}

using Clock = std::chrono::steady_clock;

void decodeConvertRatio(benchmark::State& state, const Reply& (*reply)()) {
    const Reply& r = reply();
    const Answer answer = Answer::listOf(LesitingReturn::recordType());
    Clock::duration decodeOnly{}, decodeAndConvert{}, decodeAndCopy{}, arrival{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            amf::Packet p = amf::decodePacket(r.bytes);
            benchmark::DoNotOptimize(p);
        }
        auto t1 = Clock::now();
        decodeOnly += t1 - t0;
        std::size_t made = 0;
        t0 = Clock::now();
        {
            Value records;
            {
                amf::Packet p = amf::decodePacket(r.bytes);
                records = convertAnswer(answer, std::move(p.messages.at(0).body));  // as the gateway client does
            }
            benchmark::DoNotOptimize(records);
            made = (*records.get<ListPtr>())->items.size();
            const auto kept = Clock::now();
            arrival += kept - t0;
        }
        t1 = Clock::now();
        decodeAndConvert += t1 - t0;
        t0 = Clock::now();
        {
            amf::Packet p = amf::decodePacket(r.bytes);
            Value records = convertAnswer(answer, std::as_const(p.messages.at(0).body));  // the tree kept
            benchmark::DoNotOptimize(records);
        }
        t1 = Clock::now();
        decodeAndCopy += t1 - t0;
        if (made != r.listings) state.SkipWithError("records lost");
    }
    const double n = double(state.iterations());
    state.counters["listings"] = double(r.listings);
    state.counters["decode_us"] = std::chrono::duration<double, std::micro>(decodeOnly).count() / n;
    state.counters["decode_convert_us"] = std::chrono::duration<double, std::micro>(decodeAndConvert).count() / n;
    state.counters["decode_convert_ratio"] = double(decodeAndConvert.count()) / double(decodeOnly.count());
    state.counters["keeping_tree_ratio"] = double(decodeAndCopy.count()) / double(decodeOnly.count());
    state.counters["records_kept_ratio"] = double(arrival.count()) / double(decodeOnly.count());
}

void treeBytesRatio(benchmark::State& state, const Reply& (*reply)()) {
    const Reply& r = reply();
    std::int64_t tree = 0, records = 0, treeAllocations = 0, recordAllocations = 0;
    const Answer answer = Answer::listOf(LesitingReturn::recordType());
    for (auto _ : state) {
        const std::int64_t before = liveBytes, beforeCount = allocationCount;
        amf::Packet p = amf::decodePacket(r.bytes);
        tree = liveBytes - before;
        treeAllocations = allocationCount - beforeCount;
        Value converted = convertAnswer(answer, std::as_const(p.messages.at(0).body));
        records = liveBytes - before - tree;
        recordAllocations = allocationCount - beforeCount - treeAllocations;
        benchmark::DoNotOptimize(converted);
    }
    state.counters["listings"] = double(r.listings);
    state.counters["reply_bytes"] = double(r.bytes.size());
    state.counters["tree_bytes"] = double(tree);
    state.counters["tree_bytes_ratio"] = double(tree) / double(r.bytes.size());
    state.counters["record_bytes_each"] = double(records) / double(r.listings);
    state.counters["tree_allocs_each"] = double(treeAllocations) / double(r.listings);
    state.counters["record_allocs_each"] = double(recordAllocations) / double(r.listings);
}

template <class B> void configure(B* b) {
    b->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace

int main(int argc, char** argv) {
    configure(benchmark::RegisterBenchmark("DecodeConvertRatio/30", decodeConvertRatio, &reply30));
    configure(benchmark::RegisterBenchmark("DecodeConvertRatio/10000", decodeConvertRatio, &reply10000));
    configure(benchmark::RegisterBenchmark("TreeBytesRatio/30", treeBytesRatio, &reply30));
    configure(benchmark::RegisterBenchmark("TreeBytesRatio/10000", treeBytesRatio, &reply10000));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
