/*
 * Posting only stores a request with its callback; nothing is answered until the test picks it by
 * its zero-based posting order. Every form of reply ends in answer(), which runs the callback
 * before returning. Answered entries stay in the list, so indexes never shift.
 */
#include "support/model/ScriptedTransport.h"

#include <stdexcept>

namespace cvl::test {

void ScriptedTransport::post(const std::string& url, const std::string& contentType,
                             std::vector<std::uint8_t> body, Done done) {
    requests_.push_back({url, contentType, std::move(body), std::move(done), false});
}

amf::Message ScriptedTransport::message(std::size_t i) const {
    amf::Packet p = amf::decodePacket(request(i).body);
    if (p.messages.size() != 1) throw std::runtime_error("a request holds one message");
    return p.messages[0];
}

std::vector<Value> ScriptedTransport::arguments(std::size_t i) const {
    // Kept in a local because l points into it.
    Value body = message(i).body;
    const ListPtr* l = body.get<ListPtr>();
    if (!l || !*l) throw std::runtime_error("the request's body is not a list");
    return (*l)->items;
}

void ScriptedTransport::answer(std::size_t i, HttpReply reply) {
    Request& r = requests_.at(i);
    if (r.answered) throw std::logic_error("request answered twice");
    // Set before the callback runs, so answering the same request from inside it throws instead of
    // recursing.
    r.answered = true;
    Done done = r.done;  // the callback may post again, moving requests_
    done(std::move(reply));
}

void ScriptedTransport::replyBytes(std::size_t i, std::vector<std::uint8_t> bytes, int status) {
    answer(i, HttpReply{status, false, std::move(bytes)});
}

// A message whose response is "/1" is answered to "/1/onResult"; if decoding throws, the request
// stays unanswered.
void ScriptedTransport::replyResult(std::size_t i, const Value& body) {
    replyBytes(i, amf::encodeReply(message(i).response + "/onResult", body));
}

void ScriptedTransport::replyStatus(std::size_t i, const Value& body) {
    replyBytes(i, amf::encodeReply(message(i).response + "/onStatus", body));
}

void ScriptedTransport::httpError(std::size_t i, int status) { answer(i, HttpReply{status, false, {}}); }

void ScriptedTransport::networkError(std::size_t i) { answer(i, HttpReply{0, true, {}}); }

// Sent with the default status 200, so the status shows no failure.
void ScriptedTransport::garbage(std::size_t i) {
    replyBytes(i, {0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0xff, 0xff, 0x07, 0x13});
}

}  // namespace cvl::test
