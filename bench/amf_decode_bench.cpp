// Decoding gateway replies of 10,000 records, shaped like the listing and category answers:
// sealed objects with a class name, all sharing one traits entry.
//
// The replies are built once by the fixtures below; each benchmark family takes a fixture:
// decodePacket here; converting the decoded answer into records can be added as another
// family over the same fixtures.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/remoting/amf/Amf.h"

namespace {

constexpr int kRecords = 10000;

// Selects the C++ type memberValue returns: Text a std::string, Int a std::int32_t, Number a
// double.
enum class Kind { Text, Int, Number };

struct Member {
    std::string name;
    Kind kind;
};

struct ReplyFixture {
    std::vector<std::uint8_t> bytes;
    int records = 0;
};

// The value depends only on the member's name and the row, so each run builds the same reply. The
// name must not be empty, because a Text member is chosen by its last character.
cvl::Value memberValue(const Member& m, int row) {
    switch (m.kind) {
    // For "status" (6 letters) this runs from 6 in row 0 to 69999 in row 9999.
    case Kind::Int: return std::int32_t(row * 7 + int(m.name.size()));
    case Kind::Number: return 44.0 + row * 1e-4 + double(m.name.size());
    case Kind::Text: break;
    }
    // A mix of distinct texts, texts repeated across rows and empty ones, as real rows have.
    const auto tag = m.name.back();
    // Only the numbered category members reach these two cases: title1 to title3 get distinct
    // texts, title4 "en_us", title5 to title7 nothing. No Text member of the listing reply ends in
    // 4 to 7.
    if (tag == '5' || tag == '6' || tag == '7') return std::string();
    if (tag == '4') return std::string("en_us");
    return m.name + " of record " + std::to_string(row) + " on Cindervale Lake";
}

ReplyFixture buildReply(const std::string& className, const std::vector<Member>& members) {
    auto traits = std::make_shared<cvl::Traits>();
    traits->className = className;
    traits->dynamic = false;
    // Values are stored by position, so the names must go in the same order as the valueAt(i) loop
    // below.
    for (const auto& m : members) traits->sealedNames.push_back(m.name);
    auto list = std::make_shared<cvl::List>();
    list->items.reserve(kRecords);
    for (int row = 0; row < kRecords; ++row) {
        auto o = std::make_shared<cvl::Object>(traits);
        for (std::size_t i = 0; i < members.size(); ++i) o->valueAt(i) = memberValue(members[i], row);
        list->items.emplace_back(std::move(o));
    }
    return {cvl::amf::encodeReply("/1/onResult", cvl::Value(list)), kRecords};
}

const ReplyFixture& listingReply() {
    // Built on the first call and kept, so when the library runs a benchmark function again it
    // does not encode the reply again.
    static const ReplyFixture fixture = [] {
        const std::vector<Member> members = {
            {"long_description1", Kind::Text}, {"phone", Kind::Text},     {"zip_code", Kind::Text},
            {"status", Kind::Int},             {"description1", Kind::Text}, {"category_id", Kind::Int},
            {"thumb_id", Kind::Int},           {"type", Kind::Int},       {"image_id", Kind::Int},
            {"url", Kind::Text},               {"promotion_id", Kind::Int}, {"hours_work", Kind::Text},
            {"id", Kind::Int},                 {"title", Kind::Text},     {"level", Kind::Int},
            {"listing_id", Kind::Int},         {"locations", Kind::Text}, {"address", Kind::Text},
            {"prefix", Kind::Text},            {"longitude", Kind::Number}, {"latitude", Kind::Number},
            {"location_1", Kind::Text},
        };
        return buildReply("LesitingReturn", members);
    }();
    return fixture;
}

const ReplyFixture& categoryReply() {
    static const ReplyFixture fixture = [] {
        std::vector<Member> members = {{"id", Kind::Int}, {"root_id", Kind::Int}, {"left", Kind::Int},
                                       {"right", Kind::Int}, {"lang", Kind::Text}};
        // The digit at the end matters: memberValue picks the kind of text by it.
        auto seven = [&members](const std::string& stem) {
            for (int i = 1; i <= 7; ++i) members.push_back({stem + std::to_string(i), Kind::Text});
        };
        seven("title");
        members.push_back({"category_id", Kind::Int});
        members.push_back({"featured", Kind::Text});
        for (const auto* stem : {"seo_description", "page_title", "friendly_url", "keywords", "seo_keywords", "content"})
            seven(stem);
        members.push_back({"active_listing", Kind::Int});
        seven("full_friendly_url");
        return buildReply("ListingCategory", members);
    }();
    return fixture;
}

void decodeReply(benchmark::State& state, const ReplyFixture& reply) {
    for (auto _ : state) {
        // The packet is destroyed at the end of each pass, so the time includes freeing the
        // decoded tree as well as building it.
        auto packet = cvl::amf::decodePacket(reply.bytes);
        benchmark::DoNotOptimize(packet);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(reply.bytes.size()));
    // An item is one record, not one reply: 50 iterations count as 500,000 items.
    state.SetItemsProcessed(std::int64_t(state.iterations()) * reply.records);
}

// The fixture is an argument, so it is complete before decodeReply enters its timed loop.
void BM_DecodeListingReply(benchmark::State& state) { decodeReply(state, listingReply()); }
void BM_DecodeCategoryReply(benchmark::State& state) { decodeReply(state, categoryReply()); }

BENCHMARK(BM_DecodeListingReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeCategoryReply)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
