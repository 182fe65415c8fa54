#pragma once
// What the service tests share: a fixture that routes every service made with no arguments to
// a scripted transport, and small helpers to build answers and read lists of records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cvl_settings.h"
#include "platform/core/ValueObject.h"
#include "platform/remoting/Operation.h"
#include "platform/remoting/RemoteService.h"
#include "platform/remoting/Transport.h"
#include "support/model/ScriptedTransport.h"

namespace cvl::test {

class ScriptedServiceTest : public ::testing::Test {
protected:
    void SetUp() override { Transport::setDefault(transport); }
    void TearDown() override { Transport::setDefault(nullptr); }

    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
};

// An untyped object with these members, in order.
inline ObjectPtr object(std::vector<std::pair<std::string, Value>> members) {
    auto o = std::make_shared<Object>(std::string(), std::move(members));
    return o;
}

inline const std::vector<Value>& items(const Value& list) { return (*list.get<ListPtr>())->items; }

// The list's record at i, as T (null when it is another type).
template <class T> std::shared_ptr<T> recordAt(const Value& list, std::size_t i) {
    return std::dynamic_pointer_cast<T>(*items(list).at(i).get<RecordPtr>());
}

// Checks a new service of one list operation: its source and destination are its gateway name,
// it talks to the production gateway, is set up, keeps no store, and its one operation answers
// a list of recordType.
inline void expectOneListOperationService(const RemoteService& service, const char* name, const char* operation,
                                          const char* recordType) {
    const GatewayClient& client = service.gatewayClient();
    EXPECT_EQ(client.source(), name);
    EXPECT_EQ(service.destination(), name);
    EXPECT_EQ(client.endpoint(), settings::productionEndpoint());
    EXPECT_TRUE(service.initialized());
    EXPECT_TRUE(client.managedStores().empty());
    ASSERT_EQ(client.operations().size(), 1u);
    const Operation& op = client.operations()[0];
    EXPECT_EQ(op.name, operation);
    EXPECT_EQ(op.answer.kind, Answer::Kind::ListOf);
    ASSERT_TRUE(op.answer.type);
    EXPECT_EQ(op.answer.type->entityName, recordType);
}

}  // namespace cvl::test
