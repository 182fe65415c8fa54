#pragma once
// A fixture for the list screens: a scripted transport as the default, and a navigator with
// the directory's screens and a plain screen for every other name a push can reach.
#include <gtest/gtest.h>

#include <QPointer>

#include "platform/remoting/Transport.h"
#include "platform/ui/ScreenNavigator.h"
#include "support/app/uiTestSupport.h"
#include "support/model/ScriptedTransport.h"
#include "views/listSubCategories.h"
#include "views/listingCategories.h"
#include "views/listingResults.h"

namespace cvl::test {

// A gateway object with these members, as the site answers it.
inline Value gatewayObject(std::initializer_list<std::pair<std::string, Value>> members) {
    auto o = std::make_shared<Object>();
    for (const auto& [name, value] : members) o->set(name, value);
    return Value(o);
}

inline Value gatewayList(std::vector<Value> items) { return makeList(std::move(items)); }

class ListScreenTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = Transport::defaultTransport();
        Transport::setDefault(transport);
        navigator.registerScreen<listingCategories>(QStringLiteral("listingCategories"));
        navigator.registerScreen<listSubCategories>(QStringLiteral("listSubCategories"));
        navigator.registerScreen<listingResults>(QStringLiteral("listingResults"));
        navigator.registerScreen(QStringLiteral("listingDisplay"),
                                 [](const ui::Screen::Context& c) { return new ui::Screen(c); });
    }
    void TearDown() override {
        navigator.clear();
        processDeferredDeletes();
        Transport::setDefault(previous_);
    }

    template <class S>
    S* push(const QString& name, const Value& data = Value(nullptr)) {
        navigator.pushView(name, data);
        processDeferredDeletes();
        return qobject_cast<S*>(navigator.activeView());
    }

    // The requests sent so far to this "<source>.<operation>".
    std::vector<std::size_t> requestsTo(const std::string& target) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->count(); ++i)
            if (transport->message(i).target == target) found.push_back(i);
        return found;
    }
    // The one request to that target.
    std::size_t onlyRequestTo(const std::string& target) const {
        const auto found = requestsTo(target);
        EXPECT_EQ(found.size(), 1u) << target;
        return found.empty() ? 0 : found.front();
    }

    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    ui::ScreenNavigator navigator;

private:
    std::shared_ptr<Transport> previous_;
};

// The ways a call can fail; none of them gives the call a result.
enum class Failure { Fault, HttpError, NetworkError, Garbage };

inline void fail(ScriptedTransport& transport, std::size_t i, Failure how) {
    switch (how) {
    case Failure::Fault: transport.replyStatus(i, gatewayObject({{"faultString", Value("no such category")}})); break;
    case Failure::HttpError: transport.httpError(i, 500); break;
    case Failure::NetworkError: transport.networkError(i); break;
    case Failure::Garbage: transport.garbage(i); break;
    }
}

inline std::string failureName(const testing::TestParamInfo<Failure>& info) {
    switch (info.param) {
    case Failure::Fault: return "Fault";
    case Failure::HttpError: return "HttpError";
    case Failure::NetworkError: return "NetworkError";
    case Failure::Garbage: return "Garbage";
    }
    return "Unknown";
}

}  // namespace cvl::test
