// Decoding a gateway reply alone, and decoding plus converting it into typed records, for
// 10,000 listings and 10,000 categories. The conversion should cost at most as much again
// as the decoding.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/remoting/AnswerConversion.h"
#include "platform/remoting/amf/Amf.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"

using namespace cvl;

namespace {

constexpr int kRecords = 10000;

// One object per record, with every property of the type as the gateway sends it: sealed
// members of one class, so the traits go on the wire once.
std::vector<std::uint8_t> replyOf(const RecordType& type) {
    RecordPtr shape = type.create();
    auto traits = std::make_shared<Traits>();
    traits->className = std::string(type.entityName);
    traits->dynamic = false;
    for (const PropertyInfo& p : shape->properties()) traits->sealedNames.emplace_back(p.name);
    auto list = std::make_shared<List>();
    list->items.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        auto o = std::make_shared<Object>(traits);
        const auto props = shape->properties();
        for (std::size_t m = 0; m < props.size(); ++m) {
            const std::string& name = traits->sealedNames[m];
            switch (props[m].kind) {
            case PropertyKind::Int: o->valueAt(m) = Value(std::int32_t(i * 7 + 1)); break;
            case PropertyKind::Number: o->valueAt(m) = Value(44.5 + i * 1e-5); break;
            default: o->valueAt(m) = Value(name + " of record " + std::to_string(i)); break;
            }
        }
        list->items.emplace_back(std::move(o));
    }
    return amf::encodeReply("/1/onResult", Value(list));
}

void report(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["records/s"] =
        benchmark::Counter(double(state.iterations()) * kRecords, benchmark::Counter::kIsRate);
}

void decodeOnly(benchmark::State& state, const RecordType& type) {
    const auto bytes = replyOf(type);
    for (auto _ : state) {
        amf::Packet p = amf::decodePacket(bytes);
        benchmark::DoNotOptimize(p);
    }
    report(state, bytes.size());
}

void decodeAndConvert(benchmark::State& state, const RecordType& type) {
    const auto bytes = replyOf(type);
    const Answer answer = Answer::listOf(type);
    for (auto _ : state) {
        amf::Packet p = amf::decodePacket(bytes);
        Value records = convertAnswer(answer, std::move(p.messages.at(0).body));  // as the gateway client does
        benchmark::DoNotOptimize(records);
    }
    report(state, bytes.size());
}

}  // namespace

BENCHMARK_CAPTURE(decodeOnly, LesitingReturn, LesitingReturn::recordType())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeAndConvert, LesitingReturn, LesitingReturn::recordType())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeOnly, ListingCategory, ListingCategory::recordType())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeAndConvert, ListingCategory, ListingCategory::recordType())->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
