/*
 * Decodes an AMF packet, runs each message against a table of operations, and packs the results
 * into one reply packet. answer() drives this: run() splits a message's target into service and
 * name, finds the operation and calls its handler. A handler reports failure by throwing a Fault,
 * which becomes the reply of that message alone. The constructor fills the table with the listing
 * and category operations, and addOperation() appends others behind them. Handlers read SampleData
 * at each call, so a change made by one message is seen by the next.
 */
#include "Gateway.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "ContentFiles.h"
#include "RecordTypes.h"
#include "SampleData.h"
#include "platform/remoting/amf/Amf.h"

namespace cvl::devsite {
namespace {

// The body of an "/onStatus" reply; the detail passed in is the target that was called.
Value faultObject(const Fault& f, const std::string& detail) {
    auto o = std::make_shared<Object>();
    o->add("faultCode", Value(f.code));
    o->add("faultString", Value(f.text));
    o->add("faultDetail", Value(detail));
    return Value(std::move(o));
}



// The reply of one message is a packet of its own; a multi-message reply keeps the packet
// head (version, no headers) of the first and joins the messages behind one count.
QByteArray joinReplies(const std::vector<std::vector<std::uint8_t>>& replies) {
    // The head each single reply must start with. It is checked before it is cut off, so that a
    // change in the encoder's layout throws instead of producing a broken packet.
    constexpr std::uint8_t head[] = {0x00, 0x03, 0x00, 0x00, 0x00, 0x01};
    QByteArray out;
    out.append(char(0x00)).append(char(0x03)).append(char(0x00)).append(char(0x00));
    // The message count, high byte first: 300 replies give 0x01 0x2c. A request with no messages
    // gets just these six bytes with a count of 0.
    out.append(char(replies.size() >> 8)).append(char(replies.size() & 0xff));
    for (const auto& r : replies) {
        if (r.size() < sizeof head || !std::equal(std::begin(head), std::end(head), r.begin()))
            throw std::logic_error("unexpected reply packet layout");
        out.append(reinterpret_cast<const char*>(r.data()) + sizeof head,
                   qsizetype(r.size() - sizeof head));
    }
    return out;
}

}  // namespace

// The index counts from 0 and the text from 1: index 0 reads "argument 1 must be ...". It only
// builds the Fault; the caller has to throw it.
Fault badArgument(std::size_t index, const char* what) {
    return {"Server.BadArguments", "argument " + std::to_string(index + 1) + " must be " + what};
}

// Does not check i itself. run() has compared the argument count with the arity, so i must be
// below the arity of the operation.
std::int32_t intArg(const std::vector<Value>& args, std::size_t i) {
    const Value& v = args[i];
    // A double such as 300000000.0 is accepted below. Its range is tested before the cast, because
    // casting a double that does not fit is undefined.
    if (auto* n = v.get<std::int32_t>()) return *n;
    // AMF3 sends integers outside 29 bits as doubles.
    if (auto* d = v.get<double>(); d && std::trunc(*d) == *d &&
                                   *d >= std::numeric_limits<std::int32_t>::min() &&
                                   *d <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(*d);
    // Reached by fractions, NaN, numbers out of range and other kinds, so the text "12" is refused
    // too.
    throw badArgument(i, "a 32-bit integer");
}

Value recordList(const RecordType& type, const std::vector<QJsonObject>& records) {
    std::vector<Value> items;
    items.reserve(records.size());
    const TraitsPtr traits = traitsOf(type);
    for (const auto& r : records) items.push_back(makeRecord(type, r, traits));
    return makeList(std::move(items));
}

// Appended at the end, and run() takes the first match, so an operation registered under names
// already in the table is never reached.
void Gateway::addOperation(std::string_view service, std::string_view name, std::size_t arity, Handler run) {
    operations_.push_back({service, name, arity, std::move(run)});
}

QString describe(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Undefined: return "undefined";
    case Value::Kind::Null: return "null";
    case Value::Kind::Bool: return *v.get<bool>() ? "true" : "false";
    case Value::Kind::Int: return QString::number(*v.get<std::int32_t>());
    // Six significant digits at most: 1234567.0 shows as 1.23457e+06.
    case Value::Kind::Number: return QString::number(*v.get<double>());
    case Value::Kind::Text: {
        QString s = QString::fromStdString(*v.text());
        // 37 characters and three dots make 40, to which the quotes are added.
        if (s.size() > 40) s = s.left(37) + "...";
        return '"' + s + '"';
    }
    case Value::Kind::Date: return "date";
    // Only the count is shown, so a large or nested list stays short in the log.
    case Value::Kind::List: return QString("[%1 items]").arg((*v.get<ListPtr>())->items.size());
    case Value::Kind::Object: {
        const auto& o = **v.get<ObjectPtr>();
        return "{" + QString::fromStdString(o.className().empty() ? "Object" : o.className()) + "}";
    }
    case Value::Kind::Record: return "{record}";
    default: return "?";
    }
}

// The handlers capture this, so the gateway must not be copied or moved once built.
Gateway::Gateway(SampleData& data) : data_(data) {
    operations_.push_back({"ListingAdService", "getAllListing", 0, [this](const auto&) {
                               return recordList(sponsorType, data_.sponsors());
                           }});
    operations_.push_back({"ListingService1", "getListingByID", 1, [this](const auto& args) {
                               return recordList(listingType, data_.listings(intArg(args, 0)));
                           }});
    addCategoryOperations("ListingCategoryService1", false);
    addCategoryOperations("ListingCategoryService", true);
}

// The two category services share the operations that write; they differ in what they list:
// the managed one lists the top categories (the Business screen), the plain one every category,
// and each one's count and pages cover what it lists.
void Gateway::addCategoryOperations(std::string_view service, bool managed) {
    // Called anew by each handler, so counts and pages follow categories added or removed since.
    // The handlers capture it by copy, as this local is gone by the time they run.
    auto listed = [this, managed] { return managed ? data_.topCategories() : data_.categories(); };

    // The plain service requires one argument here but does not use it.
    operations_.push_back({service, "getAllListingCategory", managed ? 0u : 1u, [=](const auto&) {
                               return recordList(listingCategoryType, listed());
                           }});
    // The same operation name answers differently: the managed service gives the one category with
    // that id, or null, and the plain one gives the list of its subcategories.
    if (managed)
        operations_.push_back({service, "getListingCategoryByID", 1, [this](const auto& args) {
                                   const QJsonObject* c = data_.category(intArg(args, 0));
                                   return c ? makeRecord(listingCategoryType, *c) : Value(nullptr);
                               }});
    else
        operations_.push_back({service, "getListingCategoryByID", 1, [this](const auto& args) {
                                   return recordList(listingCategoryType,
                                                     data_.subCategories(intArg(args, 0)));
                               }});
    operations_.push_back({service, "createListingCategory", 1, [this](const auto& args) {
                               const QJsonObject category = recordArg(listingCategoryType, args, 0);
                               return Value(std::int32_t(data_.createCategory(category)));
                           }});
    operations_.push_back({service, "updateListingCategory", 1, [this](const auto& args) {
                               QJsonObject c = recordArg(listingCategoryType, args, 0);
                               // False becomes a fault naming the id; a record without an id is
                               // reported as id 0.
                               if (!data_.updateCategory(c))
                                   throw Fault{"Server.NotFound",
                                               "no ListingCategory with id " +
                                                   std::to_string(c.value("id").toInt())};
                               return Value(nullptr);
                           }});
    operations_.push_back({service, "deleteListingCategory", 1, [this](const auto& args) {
                               const int id = intArg(args, 0);
                               if (!data_.removeCategory(id))
                                   throw Fault{"Server.NotFound",
                                               "no ListingCategory with id " + std::to_string(id)};
                               return Value(nullptr);
                           }});
    operations_.push_back({service, "count", 0, [=](const auto&) {
                               return Value(std::int32_t(listed().size()));
                           }});
    operations_.push_back({service, "getListingCategory_paged", 2, [=](const auto& args) {
                               const std::int32_t start = intArg(args, 0), count = intArg(args, 1);
                               // Negative values must be refused before the casts to std::size_t
                               // below, which would turn -1 into a huge number.
                               if (start < 0) throw badArgument(0, "0 or more");
                               if (count < 0) throw badArgument(1, "0 or more");
                               // The page is cut from one copy of the list. With 25 categories,
                               // start 20 and count 10 give the five at 20 to 24; a start of 25 or
                               // more gives an empty list.
                               std::vector<QJsonObject> all = listed(), page;
                               for (std::size_t i = std::size_t(start);
                                    i < all.size() && page.size() < std::size_t(count); ++i)
                                   page.push_back(all[i]);
                               return recordList(listingCategoryType, page);
                           }});
}

Value Gateway::run(const std::string& target, const Value& body) {
    // Split at the last dot: "a.b.c" is operation "c" of service "a.b". Without a dot the whole
    // target is the service and the operation name is empty.
    const auto dot = target.rfind('.');
    const std::string service = dot == std::string::npos ? target : target.substr(0, dot);
    const std::string name = dot == std::string::npos ? std::string() : target.substr(dot + 1);

    std::vector<Value> args;
    if (auto* list = body.get<ListPtr>()) args = (*list)->items;
    else if (!body.isAbsent()) throw Fault{"Server.BadArguments", "the arguments are not a list"};

    // Remembers whether the service name matched at all, which decides between the two faults at
    // the end.
    bool serviceKnown = false;
    for (const auto& op : operations_) {
        if (op.service != service) continue;
        serviceKnown = true;
        if (op.name != name) continue;
        // The first name match settles the call, so one service cannot offer the same name with
        // two different argument counts.
        if (args.size() != op.arity)
            throw Fault{"Server.BadArguments", target + " takes " + std::to_string(op.arity) +
                                                   " argument(s), got " + std::to_string(args.size())};
        return op.run(args);
    }
    if (!serviceKnown) throw Fault{"Server.UnknownService", "no service named " + service};
    throw Fault{"Server.UnknownOperation", service + " has no operation " + name};
}

std::optional<QByteArray> Gateway::answer(const QByteArray& request, std::vector<Call>& calls) {
    amf::Packet packet;
    try {
        // The whole packet is decoded before anything runs, so a malformed one changes no data and
        // adds nothing to calls.
        packet = amf::decodePacket(std::span(reinterpret_cast<const std::uint8_t*>(request.data()),
                                             std::size_t(request.size())));
    } catch (const amf::DecodeError&) {
        return std::nullopt;
    }

    std::vector<std::vector<std::uint8_t>> replies;
    for (const auto& message : packet.messages) {
        // Described before the handler runs, so a call that faults is logged with its arguments as
        // well. A body that is not a list shows as "()".
        Call call{QString::fromStdString(message.target), "(", 0, false};
        if (auto* list = message.body.get<ListPtr>()) {
            QStringList parts;
            for (const auto& a : (*list)->items) parts << describe(a);
            call.arguments += parts.join(", ");
        }
        call.arguments += ")";

        std::vector<std::uint8_t> reply;
        try {
            // The client matches replies by this target: response "/1" is answered to
            // "/1/onResult", or to "/1/onStatus" after a fault. Only a Fault is turned into a
            // reply; other exceptions leave answer().
            reply = amf::encodeReply(message.response + "/onResult", run(message.target, message.body));
        } catch (const Fault& f) {
            call.fault = true;
            reply = amf::encodeReply(message.response + "/onStatus", faultObject(f, message.target));
        }
        // Counts the reply as its own packet, with the six-byte head that joinReplies() drops. Two
        // replies of 100 and 200 bytes are logged so, yet the joined packet has 6 + 94 + 194 =
        // 294.
        call.answerBytes = qsizetype(reply.size());
        calls.push_back(std::move(call));
        replies.push_back(std::move(reply));
    }
    return joinReplies(replies);
}

}  // namespace cvl::devsite
